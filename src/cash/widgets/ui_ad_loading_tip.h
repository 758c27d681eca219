// The overlay that covers the screen while a red-bag video is being fetched.
#pragma once

#include "engine/core/component.h"

// Gives up with a toast when the wait has been too long.
class UIAdLoadingTip : public Component {
 public:
  void Open();
  void Close();

 private:
  void OnUpdate() override;

  float time_ = 0;
};
