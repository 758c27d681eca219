#include "sdk/bridge/loom.h"

#include <atomic>
#include <future>
#include <mutex>
#include <semaphore>

#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace BVO {

// All that other threads touch. It outlives the component, so they never race with its end.
struct Loom::Shared {
  std::atomic<Loom*> _current = nullptr;
  bool initialized = false;  // Main thread only.

  std::mutex actionsLock;
  std::vector<Action> _actions;

  std::mutex delayedLock;
  std::vector<DelayedQueueItem> _delayed;

  std::counting_semaphore<maxThreads> freeThreads{maxThreads};
  std::mutex workersLock;
  std::vector<std::future<void>> workers;

  // Again and again, since a worker may start another.
  void WaitForWorkers() {
    while (true) {
      std::unique_lock lock(workersLock);
      const auto running = std::exchange(workers, {});
      lock.unlock();
      if (running.empty()) return;
      for (const auto& worker : running) worker.wait();
    }
  }
};

Loom* Loom::Current() {
  Shared& shared = Global<Shared>();
  Application& application = Application::Current();
  if (application.IsMainThread() && !shared.initialized && !application.HasQuit()) {
    Object& object = Object::Create("Loom");
    object.KeepAcrossScenes();
    object.Add<Loom>();
  }
  return shared._current;
}

void Loom::QueueOnMainThread(Action action, float time) {
  if (!Current() || !action) return;
  Shared& shared = Global<Shared>();
  if (time == 0) {
    const std::lock_guard lock(shared.actionsLock);
    shared._actions.push_back(std::move(action));
  } else {
    const std::lock_guard lock(shared.delayedLock);
    shared._delayed.push_back({GameTime() + time, std::move(action)});
  }
}

void Loom::RunAsync(Action action) {
  StartUp();
  Shared& shared = Global<Shared>();
  shared.freeThreads.acquire();
  const std::lock_guard lock(shared.workersLock);
  std::erase_if(shared.workers, [](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  shared.workers.push_back(std::async(std::launch::async, RunAction, std::move(action)));
}

void Loom::RunAction(const Action& action) {
  try {
    action();
  } catch (...) {
    // Nobody waits for a background task, so nobody can be told of its failure.
  }
  Global<Shared>().freeThreads.release();
}

void Loom::OnCreate() {
  Shared& shared = Global<Shared>();
  shared._current = this;
  if (!std::exchange(shared.initialized, true)) {
    Application::Current().AtShutdown([&shared] { shared.WaitForWorkers(); });
  }
}

void Loom::StepDown() {
  Loom* expected = this;
  Global<Shared>()._current.compare_exchange_strong(expected, nullptr);
}

void Loom::OnUpdate() {
  // Both are taken first, so that whatever the actions queue waits for the next frame.
  TakeQueued();
  TakeDue();
  // One action's failure must not cost the others their answers.
  for (const Action& action : _currentActions) AtBoundary(action);
  _currentActions.clear();
}

void Loom::TakeQueued() {
  Shared& shared = Global<Shared>();
  const std::lock_guard lock(shared.actionsLock);
  _currentActions.swap(shared._actions);
}

void Loom::TakeDue() {
  Shared& shared = Global<Shared>();
  const auto isDue = [now = GameTime()](const DelayedQueueItem& item) { return item.time <= now; };
  const std::lock_guard lock(shared.delayedLock);
  for (DelayedQueueItem& item : shared._delayed) {
    if (isDue(item)) _currentActions.push_back(std::move(item.action));
  }
  std::erase_if(shared._delayed, isDue);
}

}  // namespace BVO
