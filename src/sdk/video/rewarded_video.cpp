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
  return [failureText = std::move(failureText), overlay](const std::string& message) {
    GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, message.empty() ? failureText : message);
    // An overlay that has given up is left alone: "VideoSucces" closes other windows. One that
    // went with its scene, while the service was thinking, is opened again so that the new scene
    // hears it. While one video is owed, no other request's overlay stays up past its refusal,
    // so this one is the failure's own.
    if (overlay && !overlay->object().IsActive()) return;
    if (UIManager::HasInstance()) UIManager::Instance().OpenWindow<UIADSLoad>()->VideoStart();
  };
}

// What a watched video's answer needs, taken when it is asked for, and nothing of the scene.
struct Rewarding {
  Rewarding(const Tracked& owner, const VideoOffer& offer, VideoReward reward)
      : owner(owner), ticket(offer.Ask()), reward(std::move(reward)) {}

  // True once, unless the player has moved the offer on.
  bool Redeem() const { return ticket.Redeem(); }
  void Give() const {
    CallIfSet(reward.pay);
    if (owner) CallIfSet(reward.react);
  }

  Handle<const Tracked> owner;
  VideoOffer::Ticket ticket;
  VideoReward reward;
};

}  // namespace

void WatchVideo(const Tracked& owner, const VideoOffer& offer, std::string failureText,
                VideoReward reward) {
  RPAdManagerWrapper::Instance().ShowVideoAd(
      [fail = BeginWait(std::move(failureText)),
       rewarding = Rewarding(owner, offer, std::move(reward))](bool succeeded,
                                                               const std::string& message) {
        if (!succeeded) return fail(message);
        if (rewarding.Redeem()) rewarding.Give();
      });
}

void WatchCoinVideo(const Tracked& owner, const VideoOffer& offer, int adType,
                    std::string failureText, std::function<void(const CoinsChangeData&)> showPaid,
                    VideoReward reward, Action onFailed) {
  RPAdManagerWrapper::Instance().ShowCoinVideoAd(
      adType,
      [fail = BeginWait(std::move(failureText)), showPaid = std::move(showPaid),
       rewarding = Rewarding(owner, offer, std::move(reward)),
       onFailed = std::move(onFailed)](bool succeeded, const std::optional<CoinsChangeData>& change,
                                       const std::string& message) {
        if (!succeeded) {
          if (rewarding.owner && onFailed) onFailed();
          return fail(message);
        }
        // Before it is shown, since showing it may renew the offer.
        const bool isForOffer = rewarding.Redeem();
        CallIfSet(showPaid, *change);
        if (isForOffer) rewarding.Give();
      });
}
