// Carries answers to the game's listeners, in order: at once, or on a thread of its own.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/handle.h"
#include "engine/platform/java.h"

namespace simulator {

class Courier {
 public:
  void StartThread();
  // Waits for the answer that is being delivered, and drops the rest.
  void StopThread();

  // An answer for no listener is dropped.
  template <class... Args>
  void Tell(java::Ref listener, const char* method, Args... arguments) {
    if (listener) Deliver([=] { listener->Call(method, arguments...); });
  }

 private:
  void Deliver(Action call);
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<Action> waiting_;
  std::jthread thread_;
};

}  // namespace simulator
