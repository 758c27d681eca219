// Small sums on numbers, points and segments. Rounding takes a half to the even neighbour.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace DorvUtils {

struct MathTool {
  // From one range to the other, without clamping.
  static float Map(float x, float xMin, float xMax, float yMin, float yMax);
  static int Map(int x, int xMin, int xMax, int yMin, int yMax);
  // A step as a factor: 1 doubles and -1 halves.
  static float MapScaler(float value);

  // To the marks that lie `gap` apart from `start`. A gap of 0 changes nothing.
  static float SnapTo(float input, float gap, float start = 0);
  static float SnapToFloor(float input, float gap, float start = 0);
  static float SnapToCeil(float input, float gap, float start = 0);

  // Into [min, max); 0 when that is empty.
  static int Wrap(int value, int min, int max);
  static float Percent(float a, float b, float start = 0);

  // 0 for no values.
  static float Average(std::span<const float> values);
  static int Average(std::span<const int> values);
};

struct Math3d {
  static Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle);

  // Parallel segments never cross.
  static bool IsLineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
  // In x and y. The zero vector when the segments do not cross.
  static Vec3 LineLineIntersectionPoint(Vec3 lineAStart, Vec3 lineAEnd, Vec3 lineBStart,
                                        Vec3 lineBEnd);
  // Within the segment's range in x and in y.
  static bool IsInsideLine(Vec3 start, Vec3 end, Vec3 point);

  // `lineVec` is of unit length.
  static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
  static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);

  enum Side { kOnSegment, kBeforeStart, kBeyondEnd };
  // For a point on the segment's line.
  static Side PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
};

}  // namespace DorvUtils
