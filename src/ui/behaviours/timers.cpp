/*
 * Adds up or counts down frame time and passes an event on when the limit is reached. BhvTimer
 * then stops or sets the length of its next period, and BhvLifeTime hides or destroys its object.
 */
#include "ui/behaviours/timers.h"

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"

void BhvTimer::StartTimer() {
  endTime = targetTime;
  loopTime = 0;
  isRunning_ = true;
}

void BhvTimer::StartTimer(float interval, int repeat, float timeRnd) {
  targetTime = interval;
  targetTimeRandom = timeRnd;
  targetLoop = repeat;
  StartTimer();
}

void BhvTimer::DelayStartTimer(float delay, float interval) {
  StartTimer(interval, 1, 0);
  // The call above has set the lengths and cleared the loop count, so RunAfter needs only to raise
  // the running flag.
  StopTimer();
  Start(RunAfter(delay));
}

Routine BhvTimer::RunAfter(float delay) {
  co_await Seconds(delay);
  isRunning_ = true;
}

void BhvTimer::OnCreate() {
  if (activeAtStart) StartTimer();
}

void BhvTimer::OnUpdate() {
  if (!isRunning_) return;
  curTime += FrameTime();
  if (curTime < endTime) return;

  curTime = 0;
  ++loopTime;
  AtBoundary(OnTimeEvents);
  if (targetLoop > 0 && loopTime >= targetLoop) {
    StopTimer();
  } else {
    // A target of 2 with a random part of 0.5 gives 1.5 to 2.5 seconds.
    endTime = targetTime + Random::Shared().Range(-1.0f, 1.0f) * targetTimeRandom;
  }
}

void BhvLifeTime::OnUpdate() {
  if (lifeTime >= 0) {
    lifeTime -= FrameTime();
    return;
  }
  // Refilled first, so that an object that is only hidden has a full countdown when it is shown
  // again.
  ResetLifeTime();
  AtBoundary(onLifeTimeEnd);
  if (destoryMode == DestoryMode::Hide) {
    object().SetActive(false);
  } else {
    object().Destroy();
  }
}
