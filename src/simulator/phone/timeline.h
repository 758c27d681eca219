// The simulator's own work, put off by some frame time and then run on the main thread.
#pragma once

#include <map>
#include <mutex>

#include "engine/core/handle.h"

namespace simulator {

class Timeline {
 public:
  // Safe from any thread. With 0 seconds the step runs at the start of the next frame.
  void After(float seconds, Action step);
  // Steps that are due together run in the order in which they were added.
  void RunDue();
  bool IsEmpty() const;

 private:
  mutable std::mutex mutex_;
  std::multimap<double, Action> steps_;
};

}  // namespace simulator
