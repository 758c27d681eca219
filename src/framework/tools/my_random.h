// The one source of chance for gameplay and the cash economy.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/random.h"
#include "framework/singletons/singleton.h"

namespace DorvUtils {

class MyRandom : public Singleton<MyRandom> {
 public:
  using Weights = std::vector<int>;

  // From `min` up to but not including `max`; `min` when the two are equal.
  static int Range(int min, int max) { return Instance().random.Range(min, max); }
  static float Range(float min, float max);
  static bool Bool() { return Range(0.0f, 1.0f) > 0.5f; }

  static void SetSeed(int speed);
  static void ResetSeed();
  // Logs ten draws from a fixed seed.
  static void Test();

  // Draws among the first `limitCount` weights, or among all for 0. -1 when they add up to nothing.
  static int WeightIndex(const Weights& weights, int limitCount = 0);

  // Random parts that add up to `sum`.
  static std::vector<int> SplitInt(int sum, int piece = 2);
  static std::vector<float> SplitFloat(float sum, int piece = 2);

  static Vec2 Circle2D(float radius) { return Circle2D(0, radius); }
  static Vec2 Circle2D(float rMin, float rMax);
  // On the ground when `direction` is straight up or down, else upright.
  static Vec3 Circle3D(float rMin, float rMax, Vec3 direction);

  // One element, or nothing from an empty list.
  template <std::ranges::random_access_range Items>
  static std::optional<std::ranges::range_value_t<Items>> Array(const Items& list) {
    if (std::empty(list)) return std::nullopt;
    return list[std::size(list) == 1 ? 0 : Range(0, Count(list))];
  }

  template <class T>
  static std::optional<T> List(const std::vector<T>& list) {
    return Array(list);
  }

  template <class T>
  static std::optional<T> ListWeight(const std::vector<T>& list, const Weights& weights) {
    if (list.empty()) return std::nullopt;
    return list[list.size() == 1 ? 0 : WeightedPlace(weights, Count(list))];
  }

  // Up to `count` elements, none of them twice.
  template <class T>
  static std::vector<T> ListMult(std::vector<T> list, int count = 1) {
    return Draw(std::move(list), count, [](int left) { return Range(0, left); });
  }

  template <class T>
  static std::vector<T> ListMultWeight(std::vector<T> list, Weights weights, int count = 1) {
    weights.resize(list.size());
    return Draw(std::move(list), count, [&weights](int left) {
      const int place = WeightedPlace(weights, left);
      weights.erase(weights.begin() + place);
      return place;
    });
  }

  // Not an even shuffle: the last place is never drawn as a partner.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = 0; i < Count(list); ++i) {
      const int partner = Range(0, Count(list) - 1);
      if (partner != i) std::swap(list[i], list[partner]);
    }
  }

 private:
  static int Count(const auto& list) { return static_cast<int>(std::size(list)); }
  // The last of `count` places when the weights choose none.
  static int WeightedPlace(const Weights& weights, int count);

  template <class T, class Choose>
  static std::vector<T> Draw(std::vector<T> list, int count, Choose choose) {
    if (list.size() < 2) return list;
    std::vector<T> drawn;
    while (Count(drawn) < count && !list.empty()) {
      const auto chosen = list.begin() + choose(Count(list));
      drawn.push_back(std::move(*chosen));
      list.erase(chosen);
    }
    return drawn;
  }

  Random random;
};

}  // namespace DorvUtils

using DorvUtils::MyRandom;
