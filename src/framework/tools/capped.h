// Sums that stop at the ends of int's range. A count from the store or the service may already
// stand there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int Capped(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int AddCapped(int total, int gain) { return Capped(std::int64_t{total} + gain); }
constexpr int SubtractCapped(int total, int loss) { return Capped(std::int64_t{total} - loss); }

constexpr void CountUp(int& count, int more = 1) { count = AddCapped(count, more); }
