// Where a line runs through an upright box, in two dimensions or three.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>

// In multiples of the step from the origin. The box's faces count as inside.
struct Crossing {
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
};

// Nothing when the line misses the box or has it behind.
template <class Vector>
std::optional<Crossing> Cross(Vector origin, Vector step, Vector min, Vector max) {
  Crossing crossing;
  for (int axis = 0; axis < Vector::length(); ++axis) {
    if (step[axis] == 0) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
      continue;
    }
    const float atMin = (min[axis] - origin[axis]) / step[axis];
    const float atMax = (max[axis] - origin[axis]) / step[axis];
    crossing.enter = std::max(crossing.enter, std::min(atMin, atMax));
    crossing.leave = std::min(crossing.leave, std::max(atMin, atMax));
  }
  if (crossing.enter > crossing.leave) return std::nullopt;
  return crossing;
}
