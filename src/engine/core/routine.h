// Behaviour over time, written top to bottom as a coroutine and started with Component::Start.
#pragma once

#include <coroutine>
#include <exception>

#include "engine/core/handle.h"

class Job;

// A running routine or a pending timed call. Dropping the task does not stop it.
class Task {
 public:
  Task() = default;
  explicit Task(Job& job);

  bool IsRunning() const;
  void Stop();

 private:
  Handle<Job> job_;
};

// co_await Seconds(0.5f), co_await NextFrame(), co_await Until([this] { return isReady; }).
// Each of them waits for at least one frame.
struct Pause {
  float seconds = 0;
  std::function<bool()> until;
};

inline Pause Seconds(float seconds) { return {seconds, nullptr}; }
inline Pause NextFrame() { return {}; }
inline Pause Until(std::function<bool()> condition) { return {0, std::move(condition)}; }

// A routine can also co_await another routine. Take parameters by value: a reference would dangle
// at the first wait. For the same reason a lambda with captures must not be a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs up to the next wait and returns it, or returns null at the end.
  Pause* Resume();

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Routine::promise_type {
  Pause wait;
  Routine inner;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(Pause next) {
    wait = std::move(next);
    return {};
  }
  std::suspend_always await_transform(Routine next) {
    inner = std::move(next);
    return {};
  }
};
