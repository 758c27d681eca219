#include "cash/legacy/windows/ui_get_money.h"

#include <fmt/core.h>

#include <algorithm>

#include "cash/common/service.h"
#include "cash/common/window_steps.h"
#include "cash/legacy/redpacket_manager.h"
#include "engine/draw/text.h"
#include "framework/events/global_event.h"
#include "sdk/ads/popup_adverts.h"
#include "sdk/keys/rb_events.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/text/ui_roll_number.h"
#include "ui/windows/ui_pop_animate.h"

namespace DorvNative::RedPacket {
namespace {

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
  Service().ShowHbNativeAd(kNativeAdMarginDp);
  Start(Reveal());
}

Routine UIGetMoney::Reveal() {
  co_await Seconds(kStepSeconds);
  FadeIn(*btnGrid, kButtonFadeSeconds);
  co_await Seconds(kStepSeconds);
  Service().ShowCardAd(Ads::RedpacketCardAdType::Other);
}

void UIGetMoney::OnClickBtn() {
  if (!std::exchange(hasClick_, true)) Start(Collect());
}

Routine UIGetMoney::Collect() {
  _uIImageFlyTo->Emit(kFlyingImages);
  TxView->SetActive(true);

  co_await Seconds(kStepSeconds);
  const float total = Service().GetTotal();
  RedpacketManager::redpacketData().money = total;
  TxMoney->ScrollTo(total);
  RedpacketManager::Instance().SaveData();

  co_await Seconds(kStepSeconds);
  Service().CloseHbNativeAd();
  if (const Action endAction = std::exchange(onWindowClose_, nullptr)) endAction();
  GlobalEvent::Dispatcher(RBEvents::OnWindowClose);
  pop->PopEnd();
}

}  // namespace DorvNative::RedPacket
