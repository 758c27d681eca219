// Runs the routines and the timed calls. Game code reaches it through Component.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

class Object;

class Job : public Tracked {
 public:
  using Tracked::Expire;

  Handle<const Tracked> owner;
  Handle<Object> host;  // A routine stops when this is deactivated.
  Routine routine;
  Action call;
  double dueTime = 0;
  long long dueFrame = 0;
  Pause* waiting = nullptr;  // Lives in the routine.
};

class Scheduler {
 public:
  Task Start(const Tracked& owner, Object& host, Routine routine);
  Task After(const Tracked& owner, float seconds, Action call);

  void StopRoutinesOf(const Tracked& owner);
  void StopRoutinesOfInactiveObjects();

  void RunDue();
  void Clear();
  int Count() const;

 private:
  Job& Add(const Tracked& owner);
  static void Step(Job& job);

  std::vector<std::unique_ptr<Job>> jobs_;
};
