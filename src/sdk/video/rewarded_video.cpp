#include "sdk/video/rewarded_video.h"

#include "framework/events/global_event.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/video/ui_ads_load.h"
#include "ui/windows/ui_manager.h"

using namespace DorvNative::Ads;

namespace {

// Opens the overlay, and returns the step that takes it away again after a failure.
auto BeginWait(std::string failureText) {
  const Handle<UIADSLoad> overlay = UIManager::Instance().OpenWindow<UIADSLoad>();
  overlay->Init();
  return [overlay, failureText = std::move(failureText)](const std::string& message) {
    GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, message.empty() ? failureText : message);
    // The scene may have changed while the service was thinking.
    if (overlay) overlay->VideoStart();
  };
}

}  // namespace

void WatchVideo(const Tracked& owner, std::string failureText, Action onWatched) {
  RPAdManagerWrapper::Instance().ShowVideoAd(
      [fail = BeginWait(std::move(failureText)), reward = WhileAlive(owner, std::move(onWatched))](
          bool succeeded, const std::string& message) mutable {
        succeeded ? reward() : fail(message);
      });
}

void WatchCoinVideo(const Tracked& owner, int adType, std::string failureText,
                    std::function<void(const CoinsChangeData&)> onPaid, Action onFailed) {
  RPAdManagerWrapper::Instance().ShowCoinVideoAd(
      adType, [fail = BeginWait(std::move(failureText)), owner = Handle<const Tracked>(owner),
               onPaid = std::move(onPaid), onFailed = std::move(onFailed)](
                  bool succeeded, const std::optional<CoinsChangeData>& change,
                  const std::string& message) {
        if (succeeded) {
          if (owner) onPaid(*change);
          return;
        }
        if (owner && onFailed) onFailed();
        fail(message);
      });
}
