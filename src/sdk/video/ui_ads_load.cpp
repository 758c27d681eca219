/*
 * Shows a waiting overlay and takes it down by one of two routes: the ad manager's one-time
 * success callback, or a timeout counted in OnUpdate. Both routes end in VideoStart, which raises
 * the event and then deactivates the object.
 */
#include "sdk/video/ui_ads_load.h"

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "framework/events/global_event.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/video/rewarded_video.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr float kLongestWait = 30;

}  // namespace

void UIADSLoad::Init() {
  time = 0;
  object().Need<UIPopAnimate>().PopStart();
  object().MoveToFront();
  // WhileAlive ties the callback to this component, since the manager can hold it longer than the
  // overlay exists.
  DorvNative::Ads::RPAdManagerWrapper::Instance().AddVideoSuccessPlayCallbackOnce(
      WhileAlive(*this, [this] { VideoStart(); }));
}

void UIADSLoad::VideoStart() {
  // A listener's error must not leave the player behind the overlay.
  AtBoundary([] { GlobalEvent::Dispatcher(GlobalEvents::VideoSucces); });
  object().SetActive(false);
}

void UIADSLoad::OnUpdate() {
  time += FrameTime();
  if (time < kLongestWait) return;
  time = 0;
  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, kRedPacketQueuedText);
  VideoStart();
}
