// Behaviours that count time: a repeating timer, and a countdown to an object's end.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

class BhvTimer : public Component {
 public:
  bool activeAtStart = true;
  std::string tid;  // A label that tells the timers of one object apart.
  float targetTime = 2;
  // Every period but the first is longer or shorter by up to this.
  float targetTimeRandom = 0;
  int targetLoop = 0;  // How many periods; 0 is without end.
  Event<> OnTimeEvents;

  // These keep the time that the current period has already run.
  void StartTimer();
  void StartTimer(float interval, int repeat, float timeRnd);
  // Stops, and after the delay runs one period.
  void DelayStartTimer(float delay, float interval);
  void StopTimer() { isRunning_ = false; }
  void ResetTime() { curTime = 0; }

  bool isRunning() const { return isRunning_; }
  void set_isRunning(bool isRunning) { isRunning_ = isRunning; }
  float CurTime() const { return curTime; }
  float LeftTime() const { return endTime - curTime; }
  float GetProgress() const { return targetTime != 0 ? curTime / targetTime : 1; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Routine RunAfter(float delay);

  float curTime = 0;
  float endTime = 0;
  int loopTime = 0;  // Periods completed.
  bool isRunning_ = false;
};

class BhvLifeTime : public Component {
 public:
  enum class DestoryMode { Destory, Hide };

  float lifeTime = 1;  // What is left.
  float lifeTimeMax = 1;
  Event<> onLifeTimeEnd;
  DestoryMode destoryMode = DestoryMode::Destory;

  void ResetLifeTime() { lifeTime = lifeTimeMax; }

 private:
  void OnStart() override { ResetLifeTime(); }
  void OnUpdate() override;
};
