/*
 * Runs a packet window that offers a coupon video and holds its close button back for three
 * seconds. Init sets up each opening afresh. The video-success event and the close button both end
 * in Close, but only the button also asks for the card and brings the banner back.
 */
#include "cash/page/ui_redpackge.h"

#include "cash/common/cash_host.h"
#include "cash/common/rb_audio_type.h"
#include "cash/common/window_steps.h"
#include "cash/page/page_steps.h"
#include "engine/core/object.h"
#include "framework/events/global_event.h"
#include "sdk/ads/popup_adverts.h"
#include "ui/windows/ui_pop_animate.h"

using namespace page;

namespace {

constexpr float kCloseButtonDelay = 3;
constexpr float kCloseButtonFade = 0.3f;

}  // namespace

void UIRedpackge::OnEnable() {
  WhileEnabled(GlobalEvent::Subscribe(GlobalEvents::VideoSucces, *this, &UIRedpackge::Close));
}

void UIRedpackge::Init() {
  offer_.Renew();
  SwapBannerForNativeAd();
  PopInFront(object());
  PlayCashSound("qomrel");
  // Ends a countdown left from an earlier opening, which would otherwise reveal the button too
  // soon.
  StopRoutines();
  Start(RevealCloseButton());
}

Routine UIRedpackge::RevealCloseButton() {
  closeBtn->SetActive(false);
  co_await Seconds(kCloseButtonDelay);
  FadeIn(*closeBtn, kCloseButtonFade);
}

void UIRedpackge::ClickOpenRedPackge() {
  WatchCouponVideo(*this, offer_, {.pay = CountCouponVideo});
}

void UIRedpackge::ClickCloseBtn() {
  Close();
  ICashHost::I().DelayToShowCard();
  Service().ShowBanner();
}

void UIRedpackge::Close() {
  pop->PopEnd();
  Service().CloseHbNativeAd();
}
