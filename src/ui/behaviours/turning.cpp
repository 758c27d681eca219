/*
 * Turns objects in proportion to frame time, and limits local angles in the late update.
 */
#include "ui/behaviours/turning.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"

void BhvRotate::OnUpdate() {
  Quat& rotation = object().localRotation;
  // Multiplying on the right turns about the object's own axes; normalizing keeps rounding errors
  // from piling up.
  rotation = glm::normalize(rotation * FromAngles(angle * FrameTime()));
}

void BhvRotateAround::OnUpdate() {
  // A zero axis has no direction, and normalizing it would divide by zero.
  if (!pivot || rotateAxis == Vec3(0)) return;
  const Quat turn = glm::angleAxis(glm::radians(speed * FrameTime()), glm::normalize(rotateAxis));
  const Vec3 center = pivot->Position();
  object().SetPosition(center + turn * (object().Position() - center));
  object().SetRotation(turn * object().Rotation());
}

void BhvAngleClamp::OnLateUpdate() {
  Vec3 angles = object().LocalAngles();
  for (const auto& [axis, clampStart, clampEnd] : clampData) {
    float& angle = axis == ClampAxis::X ? angles.x : axis == ClampAxis::Y ? angles.y : angles.z;
    // With limits of -30 and 30, an angle of 350 is read as -10 and kept. If the limits are
    // crossed, clampStart wins.
    angle = std::max(std::min(AngleBetween(0, angle), clampEnd), clampStart);
  }
  object().SetLocalAngles(angles);
}
