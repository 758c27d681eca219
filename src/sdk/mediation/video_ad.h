// A rewarded video of one placement, played by the mediation service.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace BVO {

using VideoAdNormalCallback = std::function<void()>;
using VideoAdEndCallback = std::function<void(bool isSuccessfulView, bool isCallToActionClicked)>;
using VideoAdErrorCallback = std::function<void(int errorCode)>;

struct VideoAdCallbacks {
  VideoAdNormalCallback videoAdStart, videoAdClick, videoAdClose, videoAdCompleted, videoAdPlayable;
  VideoAdErrorCallback videoAdError;
  VideoAdEndCallback videoAdEnd;
};

// Its callbacks run on the main thread, and never after it has been destroyed.
class VideoAd {
 public:
  // Shared with the listener, whose thread takes the lock to see which callbacks are set.
  struct Shared {
    std::mutex lock;
    VideoAdCallbacks callbacks;
  };

  explicit VideoAd(int pid);
  VideoAd(const VideoAd&) = delete;
  ~VideoAd();

  void LoadAd();
  void PlayAdVideo();
  bool IsAdPlayable();
  // The service keeps nothing for a placement that could be given back.
  void Dispose() {}

  const VideoAdNormalCallback& VideoAdStart() const { return shared_->callbacks.videoAdStart; }
  const VideoAdNormalCallback& VideoAdClick() const { return shared_->callbacks.videoAdClick; }
  const VideoAdNormalCallback& VideoAdClose() const { return shared_->callbacks.videoAdClose; }
  const VideoAdNormalCallback& VideoCompleted() const {
    return shared_->callbacks.videoAdCompleted;
  }
  const VideoAdNormalCallback& VideoAdPlayable() const {
    return shared_->callbacks.videoAdPlayable;
  }
  const VideoAdErrorCallback& VideoAdError() const { return shared_->callbacks.videoAdError; }
  const VideoAdEndCallback& VideoAdEnd() const { return shared_->callbacks.videoAdEnd; }

  void set_VideoAdStart(VideoAdNormalCallback callback);
  void set_VideoAdClick(VideoAdNormalCallback callback);
  void set_VideoAdClose(VideoAdNormalCallback callback);
  void set_VideoCompleted(VideoAdNormalCallback callback);
  void set_VideoAdPlayable(VideoAdNormalCallback callback);
  void set_VideoAdError(VideoAdErrorCallback callback);
  void set_VideoAdEnd(VideoAdEndCallback callback);

 private:
  friend class VideoAdBridgeListenerProxy;

  template <class Callback>
  const Callback& Keep(Callback VideoAdCallbacks::*field, Callback callback);

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace BVO
