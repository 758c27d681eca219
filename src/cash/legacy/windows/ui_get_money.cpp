#include "cash/legacy/windows/ui_get_money.h"

#include <fmt/core.h>

#include <algorithm>

#include "cash/legacy/redpacket_events.h"
#include "cash/legacy/redpacket_manager.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "framework/events/global_event.h"
#include "sdk/ads/popup_adverts.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/text/ui_roll_number.h"
#include "ui/windows/ui_pop_animate.h"

namespace DorvNative::RedPacket {
namespace {

using Ads::RPAdManagerWrapper;

constexpr float kStepSeconds = 1;
constexpr float kButtonFadeSeconds = 0.5f;
constexpr int kFlyingImages = 10;

float MissingToWithdraw(float total) {
  constexpr float kOneFen = 0.01f, kThreshold = RedpacketConfig::TotalMoneyMax;
  return std::clamp(kThreshold - total, kOneFen, kThreshold);
}

}  // namespace

void UIGetMoney::Init(float current, float total, Action onWindowClose, bool /*showCardAd*/) {
  StopRoutines();  // An earlier collection would close the window on this payment.
  hasClick_ = false;
  onWindowClose_ = std::move(onWindowClose);
  object().MoveToFront();
  btnGrid->SetActive(false);

  GetMoney_Txt->text = fmt::format("{:.2f}<size=99>元</size>", current);
  NowMoney_Txt->text = fmt::format("当前金额: {:.2f}元", total);
  TxMoney_Txt->text = fmt::format("还差{:.2f}元可提现", MissingToWithdraw(total));
  TxMoney->ForceSetValue(total - current);

  pop->PopStart();
  RPAdManagerWrapper::Instance().ShowHbNativeAd(kNativeAdMarginDp);
  Start(Reveal());
}

Routine UIGetMoney::Reveal() {
  co_await Seconds(kStepSeconds);
  btnGrid->SetActive(true);
  CanvasGroup& buttons = btnGrid->Need<CanvasGroup>();
  buttons.alpha = 0;
  tween::Fade(buttons, 1, kButtonFadeSeconds);

  co_await Seconds(kStepSeconds);
  RPAdManagerWrapper::Instance().ShowCardAd(Ads::RedpacketCardAdType::Other);
}

void UIGetMoney::OnClickBtn() {
  if (!std::exchange(hasClick_, true)) Start(Collect());
}

Routine UIGetMoney::Collect() {
  _uIImageFlyTo->Emit(kFlyingImages);
  TxView->SetActive(true);

  co_await Seconds(kStepSeconds);
  const float total = RPAdManagerWrapper::Instance().GetTotal();
  RedpacketManager::redpacketData().money = total;
  TxMoney->ScrollTo(total);
  RedpacketManager::Instance().SaveData();

  co_await Seconds(kStepSeconds);
  RPAdManagerWrapper::Instance().CloseHbNativeAd();
  if (const Action endAction = std::exchange(onWindowClose_, nullptr)) endAction();
  GlobalEvent::Dispatcher(RedpacketEvents::OnWindowClose);
  pop->PopEnd();
}

}  // namespace DorvNative::RedPacket
