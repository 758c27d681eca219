// Random numbers that are the same for the same seed on every machine.
#pragma once

#include <cstdint>

class Random {
 public:
  // Seeded with NewSeed.
  Random();
  explicit Random(std::uint64_t seed);

  // Follows from the application's seed when it has one, else from the system's entropy.
  static std::uint64_t NewSeed();
  // The engine's own stream, for effects.
  static Random& Shared();

  // From `min` up to but not including `max`; `min` when `max` is not above it.
  int Range(int min, int max);
  float Range(float min, float max);
  // In [0, 1).
  double Fraction();

 private:
  std::uint64_t state_;
};
