#include "simulator/phone/timeline.h"

#include "engine/core/error.h"
#include "engine/core/time.h"

namespace simulator {
namespace {

// Keeps the rounding in a sum of frame times from costing a whole frame.
constexpr double kSlack = 1e-4;

}  // namespace

void Timeline::After(float seconds, Action step) {
  const std::lock_guard lock(mutex_);
  steps_.emplace(GameTime() + seconds, std::move(step));
}

void Timeline::RunDue() {
  std::multimap<double, Action> due;
  {
    const std::lock_guard lock(mutex_);
    while (!steps_.empty() && steps_.begin()->first <= GameTime() + kSlack) {
      due.insert(steps_.extract(steps_.begin()));
    }
  }
  for (const auto& [time, step] : due) AtBoundary(step);
}

bool Timeline::IsEmpty() const {
  const std::lock_guard lock(mutex_);
  return steps_.empty();
}

}  // namespace simulator
