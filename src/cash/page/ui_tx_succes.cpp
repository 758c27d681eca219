/*
 * Fills and shows the notice of a withdrawal, opens the share popup, and copies the QQ contact
 * that Init fetched from the service.
 */
#include "cash/page/ui_tx_succes.h"

#include "cash/common/window_steps.h"
#include "cash/page/page_steps.h"
#include "cash/popups/small_popups.h"
#include "engine/draw/text.h"
#include "engine/platform/device.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

using namespace page;

void UITXSucces::Init(int num) {
  PopInFront(object());
  NoticeText->text = SuccessText(num);
  qqStr = Service().GetQQ();
  qqGrid->SetActive(false);
}

void UITXSucces::Close() { pop->PopEnd(); }

void UITXSucces::BtnShare() { UIManager::Instance().GetWindow<UIRBShare>()->Open(); }

void UITXSucces::ClickCopyBtn() {
  // Without a contact the clipboard keeps its content, and no toast claims a copy.
  if (qqStr.empty()) return;
  Device::Current().CopyToClipboard(qqStr);
  Toast("已复制到剪贴板");
}
