#include "cash/legacy/windows/ui_withdraw.h"

#include <fmt/core.h>

#include <algorithm>

#include "cash/common/service.h"
#include "cash/legacy/redpacket_manager.h"
#include "engine/draw/text.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "framework/events/global_event.h"
#include "sdk/analytics/analytics.h"
#include "sdk/keys/rb_events.h"
#include "ui/index/ui_frame_index.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace DorvNative::RedPacket {
namespace {

void ShowTip(const std::string& text) { GlobalEvent::Dispatcher(RBEvents::OnShowRPTips, text); }

}  // namespace

void UIWithdraw::Init(Action closeCallback) {
  onWindowClose_ = std::move(closeCallback);
  idText->text = "ID:" + Service().GetUid();
  moneyText->text = fmt::format("{:.2f}", RedpacketManager::redpacketData().money);
  pop->PopStart();
  Analytics::AnalyticsWrapper::Instance().Report("tixian");
}

void UIWithdraw::Close() {
  GlobalEvent::Dispatcher(RBEvents::OnWindowClose);
  UIManager::Instance().LockUserTouch();
  pop->PopEnd(onWindowClose_);
}

void UIWithdraw::OnButtonDown(std::string_view type) {
  if (type == "agreement") {
    Device::Current().OpenAddress(RedpacketConfig::URL_User_Agreement());
  } else if (type == "privacy") {
    Device::Current().OpenAddress(RedpacketConfig::URL_Privacy_Policy());
  } else if (type == "record") {
    ShowTip("暂无提现记录");
  } else if (type == "withdraw") {
    ShowTip(userRuleToggle->IsOn() ? "账户余额不足，提现失败" : "请阅读并同意用户协议，才能提现");
  } else if (type == "close") {
    Close();
  }
}

void UIMoneySelectionTab::OnStart() {
  const int count = std::min<int>(object().ChildCount(), kAmounts.size());
  for (int i = 0; i < count; ++i) {
    const Object& tab = object().Child(i);
    tab.Child(0).Need<Text>().text = fmt::format("{}元", kAmounts[i]);
    tab.Child(1).SetActive(i == 0);
  }
  Init();
}

void UIMoneySelectionTab::UpdateTabState(Object& obj, bool isSelected) {
  obj.Need<UIFrameIndex>().set_index(isSelected ? 1 : 0);
  if (isSelected) selectionIndex = obj.SiblingIndex();
}

}  // namespace DorvNative::RedPacket
