/*
 * Carries requests to the Java mediation class and its events back. Requests to create, load and
 * play are posted to the UI thread, while availability is asked on the caller's thread. Events
 * reach the listener proxy, whose Queue posts the matching callback to the main thread. The proxy
 * and the queued step hold the shared callback record, not the ad itself.
 */
#include "sdk/mediation/video_ad_bridge.h"

#include "sdk/bridge/loom.h"

namespace BVO {
namespace {

constexpr int kRewardedVideoFormat = 1;

java::Ref Mediation() { return java::FindClass("com.mediation.BvoMediation"); }

}  // namespace

IVideoAdBridge& VideoAdBridge::Instance() {
  return BridgeForPlatform<VideoAdBridge, VideoAdBridgeAndroid>();
}

void VideoAdBridgeAndroid::Create(int pid, VideoAd& videoAd) {
  mPid = pid;
  const java::Ref listener = std::make_shared<VideoAdBridgeListenerProxy>(videoAd);
  java::RunOnUiThread([pid, listener] {
    // The listener is set before init, so that an event raised by init already has somewhere to
    // go.
    Mediation()->Call("setRewardedVideoListener", pid, listener);
    Mediation()->Call("init", pid, kRewardedVideoFormat);
  });
}

void VideoAdBridgeAndroid::Load() {
  // The id is copied when the request is made, so a Create that follows before the UI thread runs
  // this cannot redirect it.
  java::RunOnUiThread([pid = mPid] { Mediation()->Call("loadRewardedVideo", pid); });
}

void VideoAdBridgeAndroid::PlayAd() {
  java::RunOnUiThread([pid = mPid] { Mediation()->Call("showRewardedVideo", pid); });
}

bool VideoAdBridgeAndroid::IsAdPlayable() {
  return Mediation()->Call<bool>("isRewardedVideoAvailable", mPid);
}

template <class... Args>
void VideoAdBridgeListenerProxy::Queue(std::function<void(Args...)> VideoAdCallbacks::*field,
                                       Args... args) {
  // The lock lasts only for this statement and is free again before anything is queued. An event
  // with no callback set queues nothing.
  if (const std::lock_guard lock(videoAd_->lock); !(videoAd_->callbacks.*field)) return;
  // The callback itself is copied only on the main thread, since it may hold a Handle.
  Loom::QueueOnMainThread([videoAd = videoAd_, field, args...] {
    // Read again because the callback may have been replaced or cleared since the event. Running a
    // copy lets the callback replace itself or destroy the ad.
    if (const auto callback = videoAd->callbacks.*field) callback(args...);
  });
}

VideoAdBridgeListenerProxy::VideoAdBridgeListenerProxy(VideoAd& videoAd)
    : Proxy("com.bvo.VideoListener"), videoAd_(videoAd.shared_) {
  Define("onStart", [this] { Queue(&VideoAdCallbacks::videoAdStart); });
  Define("onPlayable", [this] { Queue(&VideoAdCallbacks::videoAdPlayable); });
  Define("onClick", [this] { Queue(&VideoAdCallbacks::videoAdClick); });
  Define("onClose", [this] { Queue(&VideoAdCallbacks::videoAdClose); });
  Define("onCompleted", [this] { Queue(&VideoAdCallbacks::videoAdCompleted); });
  Define("onEnd", [this](java::Ref result) {
    // Both answers are read before queueing, so only two bools cross to the main thread, not the
    // Java object.
    const bool isSuccessfulView = result->Call<bool>("isSuccessfulView");
    const bool isCallToActionClicked = result->Call<bool>("isCallToActionClicked");
    Queue(&VideoAdCallbacks::videoAdEnd, isSuccessfulView, isCallToActionClicked);
  });
  Define("onError", [this](java::Ref error) {
    Queue(&VideoAdCallbacks::videoAdError, error->Call<int>("getErrorCode"));
  });
}

}  // namespace BVO
