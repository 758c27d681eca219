// A countdown that its owner ticks.
#pragma once

namespace DorvUtils {

class Timer {
 public:
  enum class State { Idle, Running, Finished };
  static constexpr float kFrameTime = -1;

  explicit Timer(float duration = 1, bool loop = false) : duration(duration), loop(loop) {}

  State state = State::Idle;
  float duration;
  // Starts again on the tick after the one that finished it.
  bool loop;
  bool paused = false;
  // True only on the tick that finished it.
  bool OnFinished = false;

  void StartTimer(float seconds);
  void Tick(float dt = kFrameTime);

  bool IsFinshed() const { return state == State::Finished; }
  bool IsRunning() const { return state == State::Running; }
  // From 0 to 1.
  float progress() const;
  float ElapseTime() const { return elapseTime; }
  void set_ElapseTime(float seconds) { elapseTime = seconds; }

 private:
  float elapseTime = 0;
};

}  // namespace DorvUtils
