#include "sdk/video/rewarded_video.h"

#include "framework/events/global_event.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/manager_support.h"
#include "sdk/video/ui_ads_load.h"
#include "ui/windows/ui_manager.h"

using namespace DorvNative::Ads;

namespace {

// Opens the overlay, and returns the step that takes it away again after a failure.
auto BeginWait(std::string failureText) {
  const Handle<UIADSLoad> overlay = UIManager::Instance().OpenWindow<UIADSLoad>();
  overlay->Init();
  return [failureText = std::move(failureText), overlay,
          showing = overlay->showing](const std::string& message) {
    GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, message.empty() ? failureText : message);
    // An overlay that has given up, or covers another request now, is left alone: "VideoSucces"
    // closes other windows. One that went with its scene, while the service was thinking, is
    // opened again so that the new scene hears it.
    if (overlay && overlay->showing != showing) return;
    if (overlay && !overlay->object().IsActive()) return;
    if (UIManager::HasInstance()) UIManager::Instance().OpenWindow<UIADSLoad>()->VideoStart();
  };
}

}  // namespace

void WatchVideo(const Tracked& owner, const VideoOffer& offer, std::string failureText,
                Action onWatched) {
  RPAdManagerWrapper::Instance().ShowVideoAd(
      [fail = BeginWait(std::move(failureText)), ticket = offer.Ask(),
       reward = WhileAlive(owner, std::move(onWatched))](bool succeeded,
                                                         const std::string& message) mutable {
        if (!succeeded) return fail(message);
        if (ticket.Redeem()) reward();
      });
}

void WatchCoinVideo(const Tracked& owner, const VideoOffer& offer, int adType,
                    std::string failureText,
                    std::function<void(const CoinsChangeData&, bool isForOffer)> onPaid,
                    Action onFailed) {
  RPAdManagerWrapper::Instance().ShowCoinVideoAd(
      adType, [fail = BeginWait(std::move(failureText)), owner = Handle<const Tracked>(owner),
               ticket = offer.Ask(), onPaid = std::move(onPaid), onFailed = std::move(onFailed)](
                  bool succeeded, const std::optional<CoinsChangeData>& change,
                  const std::string& message) {
        if (succeeded) return CallIfSet(onPaid, *change, ticket.Redeem());
        if (owner && onFailed) onFailed();
        fail(message);
      });
}
