/*
 * Counts updates until more than f_UpdateInterval of real time has gone by, then divides by the
 * time that really passed, so 31 updates in 0.62 seconds give 50.
 */
#include "framework/settings/fps_watcher.h"

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace {

struct Measurement {
  float fps = 0;
};

}  // namespace

float FPSWatcher::f_Fps() { return Global<Measurement>().fps; }

void FPSWatcher::OnCreate() {
  if (SetTargetFrameRate) Application::Current().targetFrameRate = targetFrameRate;
}

void FPSWatcher::OnUpdate() {
  ++i_Frames;
  const double now = RealTime();
  if (now <= f_LastInterval + f_UpdateInterval) return;
  Global<Measurement>().fps = static_cast<float>(i_Frames / (now - f_LastInterval));
  i_Frames = 0;
  f_LastInterval = now;
}
