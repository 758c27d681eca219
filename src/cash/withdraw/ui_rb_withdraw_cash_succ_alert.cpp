/*
 * Announces a finished withdrawal and, for some players, offers a QQ number to copy and a share
 * window; the amount given to Open decides the text and helps decide whether the number shows.
 */
#include "cash/withdraw/ui_rb_withdraw_cash_succ_alert.h"

#include <fmt/core.h>

#include "cash/common/cash_toast.h"
#include "cash/common/money.h"
#include "cash/common/rb_audio_type.h"
#include "cash/managers/rb_manager.h"
#include "cash/popups/small_popups.h"
#include "engine/draw/text.h"
#include "engine/platform/device.h"
#include "ui/windows/ui_manager.h"

void UIRBWithdrawCashSuccAlert::OnStart() { goBtnShare->SetActive(RBManager::I().isOpenShare); }

void UIRBWithdrawCashSuccAlert::Open(int cents) {
  mCents = cents;
  PlayCashSound(E_RBAudioType::withdrawSucc);
  txtDesc->text = fmt::format("提现{}元成功!", RBManager::SwitchCentsToMoney(cents));
  PopIn();
}

void UIRBWithdrawCashSuccAlert::ShowQQ() {
  const std::string qq = RBManager::I().GetQQ();
  // An empty number hides the root whatever else holds. Otherwise a withdrawal of 30 fen shows it
  // only when isShowQQ is set, while one yuan is enough by itself.
  const bool isShown = !qq.empty() && (mCents >= kFenPerYuan || RBManager::I().isShowQQ);
  goQQRoot->SetActive(isShown);
  if (isShown) txtQQ->text = qq;
}

void UIRBWithdrawCashSuccAlert::OnBtnClick(Object& button) {
  if (button.name == "btnBack" || button.name == "btnClose" || button.name == "gameBtn") {
    Close();
    PlayCashClick();
  } else if (button.name == "btnCopy") {
    CashToast("复制成功");
    Device::Current().CopyToClipboard(txtQQ->text);
  } else if (button.name == "shareBtn") {
    UIManager::Instance().GetWindow<UIRBShare>()->Open();
  }
}
