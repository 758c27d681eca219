/*
 * Mixes colours and converts between angles in degrees, quaternions and directions.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float kTiny = 1e-6f;

// Takes -90 to 270.
float WithinOneTurn(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle would round to just under 360 or to 360 itself, so the last sliver
  // counts as 0.
  return wrapped > 359.9995f ? 0 : wrapped;
}

}  // namespace

Color Mix(Color from, Color to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

Quat FromAngles(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  const Quat roll = glm::angleAxis(radians.z, Vec3{0, 0, 1});
  if (degrees.x == 0 && degrees.y == 0) return roll;
  return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) * roll;
}

Vec3 ToAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the value slightly past 1, where asin has no result.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  // Looking straight up or down, y and z turn about the same axis.
  if (std::abs(sinX) > 1 - kTiny) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
  const Vec3 degrees = glm::degrees(radians);
  return {WithinOneTurn(degrees.x), WithinOneTurn(degrees.y), WithinOneTurn(degrees.z)};
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float AngleBetween(float from, float to) {
  const float turn = WithinOneTurn(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  // Without a usable direction the result is no rotation.
  if (glm::length(forward) < kTiny) return {1, 0, 0, 0};
  const Vec3 z = glm::normalize(forward);
  // An `up` that is zero or parallel to `forward` gives no sideways axis. For a `forward` of (0,
  // 1, 0) the substitute is (0, 0, -1), which makes x (1, 0, 0).
  if (glm::length(glm::cross(up, z)) < kTiny) {
    up = std::abs(z.y) > 0.5f ? Vec3{0, 0, -z.y} : Vec3{0, 1, 0};
  }
  const Vec3 x = glm::normalize(glm::cross(up, z));
  return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}
