/*
 * Draws numbers, weighted choices, random splits and points on a ring, all from the one generator
 * in the singleton, so a seed set here steers each of them.
 */
#include "framework/tools/my_random.h"

#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/core/log.h"

namespace DorvUtils {

float MyRandom::Range(float min, float max) {
  Random& random = Instance().random;
  // Swapped bounds are mirrored: Range(5, 2) draws from -5 up to -2 and negates it, so 5 can come
  // up and 2 cannot.
  return min <= max ? random.Range(min, max) : -random.Range(-min, -max);
}

void MyRandom::SetSeed(int speed) { Instance().random = Random(speed); }

void MyRandom::ResetSeed() { Instance().random = Random(); }

void MyRandom::Test() {
  SetSeed(1000);
  std::string draws;
  for (int i = 0; i < 10; ++i) draws += fmt::format("{},", Range(1, 100));
  Log("{}", draws);
}

int MyRandom::WeightIndex(const Weights& weights, int limitCount) {
  const int count = limitCount > 0 ? std::min(limitCount, Count(weights)) : Count(weights);
  if (count == 0) return -1;
  // Draws from 1 to the total. With weights 2, 0, 3 a draw of 3 leaves 1, 1, then -2, so index 2
  // is chosen; a weight of 0 never is. A total of 0 draws 1, which no weight uses up.
  int rest = Range(1, std::accumulate(weights.begin(), weights.begin() + count, 0) + 1);
  for (int i = 0; i < count; ++i) {
    rest -= weights[i];
    if (rest <= 0) return i;
  }
  return -1;
}

int MyRandom::WeightedPlace(const Weights& weights, int count) {
  const int index = WeightIndex(weights, count);
  return index < 0 ? count - 1 : index;
}

std::vector<int> MyRandom::SplitInt(int sum, int piece) {
  std::vector<int> parts;
  int rest = sum;
  for (int i = 1; i < piece; ++i) {
    const int half = rest / 2;
    // A part takes at most half of the rest, and the last takes what remains, so the sum is exact.
    // Splitting 10 in three with draws of 0.5 gives 3, 2, 5, returned as 5, 2, 3.
    parts.push_back(static_cast<int>(std::ceil(double{Range(0.0f, 1.0f)} * half)));
    rest -= parts.back();
  }
  parts.push_back(rest);
  std::ranges::reverse(parts);
  return parts;
}

std::vector<float> MyRandom::SplitFloat(float sum, int piece) {
  if (piece <= 1) return {sum};
  std::vector<float> parts(piece);
  for (float& part : parts) part = Range(0.0f, 1.0f);
  const float total = std::accumulate(parts.begin(), parts.end(), 0.0f);
  for (float& part : parts) part *= sum / total;
  return parts;
}

Vec2 MyRandom::Circle2D(float rMin, float rMax) {
  const float radius = Range(rMin, rMax);
  const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
  return radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 MyRandom::Circle3D(float rMin, float rMax, Vec3 direction) {
  const Vec2 point = Circle2D(rMin, rMax);
  const bool isVertical = direction == Vec3(0, 1, 0) || direction == Vec3(0, -1, 0);
  return isVertical ? Vec3(point.x, 0, point.y) : Vec3(point, 0);
}

}  // namespace DorvUtils
