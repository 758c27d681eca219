// Measures the frame rate, and can set the one that the host aims for.
#pragma once

#include "engine/core/component.h"

class FPSWatcher : public Component {
 public:
  // The last measurement.
  static float f_Fps();

  float f_UpdateInterval = 0.5f;
  bool SetTargetFrameRate = false;
  int targetFrameRate = 60;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  double f_LastInterval = 0;
  int i_Frames = 0;
};
