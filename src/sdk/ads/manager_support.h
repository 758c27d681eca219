// What the live and the offline ad manager have in common.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/error.h"
#include "engine/platform/clock.h"

namespace DorvNative::Ads {

[[noreturn]] inline void ThrowNotImplemented(const std::string& operation) {
  throw Error(operation + " is not implemented");
}

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, const Args&... arguments) {
  // A copy, because a callback may replace itself.
  if (callback) Callback{callback}(arguments...);
}

// Counts the hours of play, each rounded to the nearest.
struct PlayTime {
  // Milliseconds since 1970 on the device's own clock.
  static std::int64_t Now() { return wallclock::Now().ms; }

  // True when `hours` differs from what the last check found.
  bool Check(int& hours) {
    constexpr float kMsPerHour = 3'600'000;
    if (startTimeStamp == 0) startTimeStamp = Now();
    hours = static_cast<int>(std::lrint(static_cast<float>(Now() - startTimeStamp) / kMsPerHour));
    return std::exchange(hasCheckAntiAddictionCount, hours) != hours;
  }

  std::int64_t startTimeStamp = 0;
  int hasCheckAntiAddictionCount = 0;
};

}  // namespace DorvNative::Ads
