/*
 * Adds up the time of each tick and raises a flag on the one that reaches the duration.
 */
#include "framework/tools/timer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace DorvUtils {

// Rebuilding the timer also clears the elapsed time, the pause and the flag; only `loop` carries
// over.
void Timer::StartTimer(float seconds) {
  *this = Timer(seconds, loop);
  state = State::Running;
}

void Timer::Tick(float dt) {
  if (paused) return;
  elapseTime += dt == kFrameTime ? FrameTime() : dt;
  if (IsFinshed() && loop) StartTimer(duration);
  OnFinished = IsRunning() && elapseTime >= duration;
  if (OnFinished) state = State::Finished;
}

float Timer::progress() const {
  return duration > 0 ? std::clamp(elapseTime / duration, 0.0f, 1.0f) : 1;
}

}  // namespace DorvUtils
