/*
 * Joins an ad object's callbacks to the platform bridge. The constructor registers the object, and
 * the setters store a callback in shared_ under its lock before handing the stored one on. Load,
 * play and availability calls pass straight to the bridge.
 */
#include "sdk/mediation/video_ad.h"

#include <utility>

#include "sdk/mediation/video_ad_bridge.h"

namespace BVO {
namespace {

IVideoAdBridge& Bridge() { return VideoAdBridge::Instance(); }

}  // namespace

VideoAd::VideoAd(int pid) {
  if (!HasJavaSide()) return;
  Bridge().Create(pid, *this);
  // The callbacks passed here are still empty, since shared_ has just been made; the setters pass
  // on later ones.
  Bridge().OnAdStart(VideoAdStart());
  Bridge().OnAdError(VideoAdError());
  Bridge().OnAdEnd(VideoAdEnd());
  Bridge().OnAdPlayable(VideoAdPlayable());
}

VideoAd::~VideoAd() {
  // The listener shares ownership of this record and may outlive the ad, so the callbacks are
  // emptied: an event already queued then finds nothing to run.
  const std::lock_guard lock(shared_->lock);
  shared_->callbacks = {};
}

void VideoAd::LoadAd() { Bridge().Load(); }
void VideoAd::PlayAdVideo() { Bridge().PlayAd(); }
bool VideoAd::IsAdPlayable() { return Bridge().IsAdPlayable(); }

template <class Callback>
const Callback& VideoAd::Keep(Callback VideoAdCallbacks::*field, Callback callback) {
  // The lock covers only the write. The returned reference points into shared_, so it stays valid
  // after the lock is released.
  const std::lock_guard lock(shared_->lock);
  return shared_->callbacks.*field = std::move(callback);
}

void VideoAd::set_VideoAdStart(VideoAdNormalCallback callback) {
  Bridge().OnAdStart(Keep(&VideoAdCallbacks::videoAdStart, std::move(callback)));
}

void VideoAd::set_VideoAdClick(VideoAdNormalCallback callback) {
  Bridge().OnAdClick(Keep(&VideoAdCallbacks::videoAdClick, std::move(callback)));
}

void VideoAd::set_VideoAdClose(VideoAdNormalCallback callback) {
  Bridge().OnAdClose(Keep(&VideoAdCallbacks::videoAdClose, std::move(callback)));
}

void VideoAd::set_VideoCompleted(VideoAdNormalCallback callback) {
  Bridge().OnVideoCompleted(Keep(&VideoAdCallbacks::videoAdCompleted, std::move(callback)));
}

void VideoAd::set_VideoAdPlayable(VideoAdNormalCallback callback) {
  Bridge().OnAdPlayable(Keep(&VideoAdCallbacks::videoAdPlayable, std::move(callback)));
}

void VideoAd::set_VideoAdError(VideoAdErrorCallback callback) {
  Bridge().OnAdError(Keep(&VideoAdCallbacks::videoAdError, std::move(callback)));
}

void VideoAd::set_VideoAdEnd(VideoAdEndCallback callback) {
  Bridge().OnAdEnd(Keep(&VideoAdCallbacks::videoAdEnd, std::move(callback)));
}

}  // namespace BVO
