// The overlay that covers the screen while a video is being fetched. See rewarded_video.h.
#pragma once

#include "engine/core/component.h"

// Its object carries a UIPopAnimate.
class UIADSLoad : public Component {
 public:
  // Pops in above the other windows, until the next video starts or the wait has been too long.
  void Init();
  // Raises "VideoSucces" and hides at once.
  void VideoStart();

  // Seconds since Init.
  float time = 0;

 protected:
  void OnUpdate() override;
};
