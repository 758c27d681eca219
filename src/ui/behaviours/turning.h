// Behaviours that turn an object, or keep it from turning too far.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class BhvRotate : public Component {
 public:
  Vec3 angle{0};  // Degrees a second about its own axes.

 private:
  void OnUpdate() override;
};

// Orbits the line through the pivot along the axis, turning as it goes.
class BhvRotateAround : public Component {
 public:
  Handle<Object> pivot;
  Vec3 rotateAxis{0};
  float speed = 0;  // Degrees a second.

 private:
  void OnUpdate() override;
};

// Limits the local angles, read from -180 to 180, after everything else has had its turn.
class BhvAngleClamp : public Component {
 public:
  enum class ClampAxis { Y, X, Z };
  struct ClampData {
    ClampAxis axis = ClampAxis::Y;
    float clampStart = 0, clampEnd = 0;
  };

  std::vector<ClampData> clampData;

 private:
  void OnLateUpdate() override;
};
