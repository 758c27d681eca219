// A matcher for places and scales: EXPECT_THAT(object.Position(), IsAt(10, 20, 0)).
#pragma once

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/core/math.h"

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(Vec3(arg), Vec3(x, y, z)) < 0.01f;
}
