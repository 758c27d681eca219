/*
 * Shows what a coupon video has paid, the service's coins beside a bonus drawn here, and reveals
 * the take button late. Init adds each answer to the totals, taking adds the bonus to the saved
 * game, and Close empties the totals. The service's coins are only shown and announced, not added
 * here.
 */
#include "cash/page/ui_get_rp.h"

#include "cash/common/cash_host.h"
#include "cash/common/window_steps.h"
#include "cash/page/page_steps.h"
#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "framework/events/global_event.h"
#include "framework/saves/game_save.h"
#include "framework/tools/capped.h"
#include "framework/tools/my_random.h"
#include "sdk/ads/popup_adverts.h"
#include "ui/windows/ui_pop_animate.h"

using namespace page;

namespace {

constexpr float kTakeButtonDelay = 0.6f;
constexpr float kTakeButtonFade = 0.5f;

}  // namespace

int UIGetRp::GetRPNum() {
  const BonusRange range = BonusFor(GameSave::Data().coins);
  return MyRandom::Range(range.min, range.max);
}

void UIGetRp::Init(const DorvNative::Ads::CoinsChangeData& answer) {
  offer_.Renew();
  PopInFront(object());
  data = answer;
  // Adds to what is still untaken: an answer of 300 and then one of 500 before Close show 800.
  // That is how a further video's reward joins the first.
  CountUp(realNum, data.number);
  CountUp(rpNum, GetRPNum());
  isHaveCash = realNum > 0;

  cashGrid->SetActive(isHaveCash);
  rpText->text = "x" + std::to_string(rpNum);
  cashText->text = "x" + std::to_string(realNum);
  noticeBg->SetActive(!data.tips.empty());
  noticeText->text = data.tips;

  // A fade left from an earlier answer would enable the button before the new reveal is through.
  StopReveal();
  getBtn->alpha = 0;
  getBtn->interactable = false;
  Start(Reveal());
}

Routine UIGetRp::Reveal() {
  co_await NextFrame();
  SwapBannerForNativeAd();
  co_await Seconds(kTakeButtonDelay);
  // The button takes clicks only once it is fully visible, about 1.1 seconds after Init.
  tween::Fade(*getBtn, 1, kTakeButtonFade).OnComplete(*this, [this] {
    getBtn->interactable = true;
    ICashHost::I().DelayToShowCard();
  });
}

void UIGetRp::StopReveal() {
  StopRoutines();
  tween::Kill(*getBtn);
}

void UIGetRp::ClickGetBtn() {
  int& balance = GameSave::Data().fakeRPNum;
  // The sum stops at a cap instead of overflowing.
  balance = AddCapped(balance, rpNum);
  if (isHaveCash) GlobalEvent::Dispatcher(GlobalEvents::GetRealRpRefresh, true);
  // Saved before the event, so its listeners run with the bonus already stored. Close must come
  // last, as it sets rpNum to 0.
  GameSave::Save();
  GlobalEvent::Dispatcher(GlobalEvents::GetCashRpRefresh, true);
  Close();
}

void UIGetRp::ClickDoubleGetBtn() { WatchCouponVideo(*this, offer_, {.pay = CountCouponVideo}); }

void UIGetRp::Close() {
  rpNum = realNum = 0;
  // Stopped before the banner returns, or a reveal still waiting could bring up the native advert
  // after the window has closed.
  StopReveal();
  pop->PopEnd();
  SwapNativeAdForBanner();
}
