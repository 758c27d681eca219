// The vectors, rectangles and colours that everything is measured and painted with.
#pragma once

#include <cstdint>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Axis-aligned, with y pointing up.
struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Mix(Color from, Color to, float share);

// Angles are in degrees and are applied about z, then x, then y. Those read back lie in [0, 360).
Quat FromAngles(Vec3 degrees);
Vec3 ToAngles(Quat rotation);

// The shorter turn from one angle to another, in (-180, 180].
float AngleBetween(float from, float to);

// The rotation that points z along `forward` and y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
