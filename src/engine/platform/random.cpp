/*
 * Advances a 64-bit counter by a fixed stride on each draw, scrambles it into a fraction, and
 * scales that fraction for both kinds of range. A seed derives from the application's option when
 * one is set, else from random_device.
 */
#include "engine/platform/random.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

#include "engine/core/application.h"

namespace {

// SplitMix64: a counter that moves by the golden ratio, and a function that scrambles it.
constexpr std::uint64_t kStride = 0x9E3779B97F4A7C15;

std::uint64_t Scramble(std::uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

struct SeedsGiven {
  std::atomic<std::uint64_t> count = 0;
};

}  // namespace

Random::Random() : Random(NewSeed()) {}

Random::Random(std::uint64_t seed) : state_(seed) {}

std::uint64_t Random::NewSeed() {
  if (Application::Exists()) {
    if (const auto& seed = Application::Current().Options().seed) {
      // The running count gives successive calls different seeds, yet the same calls in the same
      // order get the same seeds on the next run.
      return Scramble(*seed + ++Global<SeedsGiven>().count * kStride);
    }
  }
  std::random_device entropy;
  return std::uint64_t{entropy()} << 32 | entropy();
}

Random& Random::Shared() {
  struct Stream : Random {};
  return Global<Stream>();
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span can exceed an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const auto span = static_cast<double>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Fraction() * span));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  const auto drawn = static_cast<float>(min + Fraction() * (double{max} - min));
  // Rounding to a float can reach the excluded end.
  return std::min(drawn, std::nextafter(max, min));
}

double Random::Fraction() {
  state_ += kStride;
  // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
  return static_cast<double>(Scramble(state_) >> 11) * 0x1p-53;
}
