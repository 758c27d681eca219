// The road between a VideoAd and the mediation service's Java class.
#pragma once

#include "sdk/bridge/java_side.h"
#include "sdk/mediation/video_ad.h"

namespace BVO {

// The bodies are what a machine with no Java side does.
class IVideoAdBridge {
 public:
  virtual ~IVideoAdBridge() = default;

  virtual void Create(int /*pid*/, VideoAd& /*videoAd*/) {}
  virtual void Load() {}
  virtual void PlayAd() {}
  virtual bool IsAdPlayable() { return false; }

  // A callback has been set. A bridge whose listener reads the VideoAd has no need to know.
  virtual void OnAdEnd(const VideoAdEndCallback&) {}
  virtual void OnAdStart(const VideoAdNormalCallback&) {}
  virtual void OnAdClick(const VideoAdNormalCallback&) {}
  virtual void OnAdClose(const VideoAdNormalCallback&) {}
  virtual void OnVideoCompleted(const VideoAdNormalCallback&) {}
  virtual void OnAdError(const VideoAdErrorCallback&) {}
  virtual void OnAdPlayable(const VideoAdNormalCallback&) {}
};

class VideoAdBridge : public IVideoAdBridge {
 public:
  // Chosen on first use, by the device's platform.
  static IVideoAdBridge& Instance();
};

// Serves the placement that was created last.
class VideoAdBridgeAndroid : public VideoAdBridge {
 public:
  void Create(int pid, VideoAd& videoAd) override;
  void Load() override;
  void PlayAd() override;
  bool IsAdPlayable() override;

 private:
  int mPid = 0;
};

// Called on the mediation service's own thread.
class VideoAdBridgeListenerProxy : public java::Proxy {
 public:
  explicit VideoAdBridgeListenerProxy(VideoAd& videoAd);

 private:
  template <class... Args>
  void Queue(std::function<void(Args...)> VideoAdCallbacks::*field, Args... args);

  std::shared_ptr<VideoAd::Shared> videoAd_;
};

}  // namespace BVO
