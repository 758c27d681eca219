/*
 * Does arithmetic on numbers and geometry on segments without keeping any state. The snapping
 * methods differ only in the rounding function they hand to one helper, and both segment crossing
 * methods share one solver, which works in x and y alone. Projecting onto a segment first projects
 * onto the endless line, then picks an end if the result falls outside.
 */
#include "framework/geometry/math_tool.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numeric>
#include <optional>

namespace DorvUtils {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class Round>
float Snap(float input, float gap, float start, Round round) {
  // Counts in gaps from start: input 7 with gap 5 and start 1 lies at mark 1.2, which rounds to 1
  // and comes back as 6.
  return gap == 0 ? input : round((input - start) / gap) * gap + start;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec3 DirectionOf(Vec3 vector) {
  const float length = glm::length(vector);
  // Dividing by a length close to 0 would give huge or undefined values, so such a vector yields
  // zero.
  return length > kShortestLength ? vector / length : Vec3(0);
}

std::optional<Vec2> Crossing(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const Vec2 a = a2 - a1, b = b2 - b1;
  const float d = Cross(a, b);
  if (d == 0) return std::nullopt;
  // Solves a1 + a * alongA = b1 + b * alongB. Each share must lie from 0 to 1, ends included, for
  // the point to be on both segments.
  const float alongA = Cross(b, a1 - b1) / d, alongB = Cross(a, a1 - b1) / d;
  if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return std::nullopt;
  return a1 + a * alongA;
}

}  // namespace

float MathTool::Map(float x, float xMin, float xMax, float yMin, float yMax) {
  return (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

int MathTool::Map(int x, int xMin, int xMax, int yMin, int yMax) {
  // An empty range would divide by 0, and the result could not be turned into an int.
  if (xMin == xMax) return yMin;
  return static_cast<int>(
      std::lrint(Map(float(x), float(xMin), float(xMax), float(yMin), float(yMax))));
}

// The branches meet at factor 1 for value 0; 3 gives 4 and -3 gives 1/4.
float MathTool::MapScaler(float value) { return value > 0 ? value + 1 : 1 / (1 - value); }

float MathTool::SnapTo(float input, float gap, float start) {
  return Snap(input, gap, start, [](float marks) { return std::nearbyint(marks); });
}

float MathTool::SnapToFloor(float input, float gap, float start) {
  return Snap(input, gap, start, [](float marks) { return std::floor(marks); });
}

float MathTool::SnapToCeil(float input, float gap, float start) {
  return Snap(input, gap, start, [](float marks) { return std::ceil(marks); });
}

int MathTool::Wrap(int value, int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  if (span <= 0) return 0;
  // A remainder takes the sign of its dividend, so adding span lifts a negative one: -1 in [0, 5)
  // gives -1, then 4. The differences are taken in 64 bits so that they cannot overflow.
  return static_cast<int>(min + ((std::int64_t{value} - min) % span + span) % span);
}

float MathTool::Percent(float a, float b, float start) {
  if (a > b || b < start) return 1;
  return a <= start || b == 0 ? 0 : (a - start) / b;
}

float MathTool::Average(std::span<const float> values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

int MathTool::Average(std::span<const int> values) {
  if (values.empty()) return 0;
  // The 64-bit sum leaves room for many large ints. The division drops the fraction, so 1 and 2
  // average 1.
  return static_cast<int>(std::accumulate(values.begin(), values.end(), std::int64_t{0}) /
                          std::ssize(values));
}

Vec3 Math3d::RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle) {
  return center + glm::angleAxis(glm::radians(angle), DirectionOf(axis)) * (position - center);
}

bool Math3d::IsLineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  return Crossing(a1, a2, b1, b2).has_value();
}

Vec3 Math3d::LineLineIntersectionPoint(Vec3 lineAStart, Vec3 lineAEnd, Vec3 lineBStart,
                                       Vec3 lineBEnd) {
  return {Crossing(lineAStart, lineAEnd, lineBStart, lineBEnd).value_or(Vec2(0)), 0};
}

bool Math3d::IsInsideLine(Vec3 start, Vec3 end, Vec3 point) {
  const auto isBetween = [](float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
  };
  return isBetween(point.x, start.x, end.x) && isBetween(point.y, start.y, end.y);
}

Vec3 Math3d::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
  return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

Vec3 Math3d::ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  // When both ends coincide the direction is zero, so onLine is linePoint1 and its side
  // kBeforeStart, which gives linePoint1 again.
  const Vec3 onLine = ProjectPointOnLine(linePoint1, DirectionOf(linePoint2 - linePoint1), point);
  const Side side = PointOnWhichSideOfLineSegment(linePoint1, linePoint2, onLine);
  return side == kOnSegment ? onLine : side == kBeforeStart ? linePoint1 : linePoint2;
}

Math3d::Side Math3d::PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  const Vec3 segment = linePoint2 - linePoint1, toPoint = point - linePoint1;
  // The start itself counts as kBeforeStart, while the end still counts as kOnSegment.
  if (glm::dot(toPoint, segment) <= 0) return kBeforeStart;
  return glm::length(toPoint) <= glm::length(segment) ? kOnSegment : kBeyondEnd;
}

}  // namespace DorvUtils
