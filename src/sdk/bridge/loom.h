// The main-thread queue: other threads leave actions here, and the next frame runs them.
#pragma once

#include <vector>

#include "framework/singletons/component_singleton.h"

namespace BVO {

// The static functions are safe from any thread for as long as the application exists.
class Loom : public BridgeSingleton<Loom> {
 public:
  static constexpr int maxThreads = 8;

  ~Loom() override { StepDown(); }

  // The first use on the main thread makes the queue. Null before that, and for good once it has
  // been disabled. Other threads may only test the result.
  static Loom* Current();
  static void StartUp() { Current(); }

  // Runs `action` in the next frame, or once `time` seconds have passed. Drops it while there is no
  // queue. An action from another thread must not hold a Handle.
  static void QueueOnMainThread(Action action, float time = 0);

  // Runs `action` on another thread, first waiting while `maxThreads` are at work. The application
  // waits for these threads when it ends.
  static void RunAsync(Action action);

 private:
  struct DelayedQueueItem {
    double time;
    Action action;
  };
  struct Shared;

  static void RunAction(const Action& action);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { StepDown(); }

  void StepDown();
  void TakeQueued();
  void TakeDue();

  Transient<std::vector<Action>> _currentActions;
};

}  // namespace BVO
