#include "ui/behaviours/moving.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"

void BhvPin::Pin(Object& newTarget) { target = newTarget; }

void BhvPin::OnUpdate() {
  if (target) object().SetPosition(target->Position());
}

void BhvBullet::OnUpdate() {
  speed += FrameTime() * acceleration;
  const Vec3 velocity = object().Rotation() * Vec3{0, 0, speed} - Vec3{0, gravity, 0};
  object().SetPosition(object().Position() + velocity * FrameTime());
}

void BhvMoveTo::setSpeed(float newSpeed, float newSpeedMax, float accel) {
  speed = newSpeed;
  speedMax = newSpeedMax;
  acceleration = accel;
}

void BhvMoveTo::MoveToObject(Object& target) {
  targetObject = target;
  _isRunning = true;
}

void BhvMoveTo::MoveTo(Vec3 position) {
  targetObject = nullptr;
  targetPos = position;
  _isRunning = true;
}

void BhvMoveTo::OnStart() {
  if (activeAtStart) _isRunning = true;
}

void BhvMoveTo::OnUpdate() {
  if (!_isRunning) return;
  if (targetObject) targetPos = targetObject->Position();
  speed = std::max(std::min(speed + FrameTime() * acceleration, speedMax), 0.0f);

  const Vec3 way = targetPos - object().Position();
  const bool isClose = glm::all(glm::lessThanEqual(glm::abs(way), Vec3(closeLimitRange)));
  if (isClose && !followForever) Stop();

  const float step = speed * FrameTime();
  const float distance = glm::length(way);
  if (step == 0 || distance == 0) return;
  object().SetPosition(step >= distance ? targetPos : object().Position() + way * step / distance);
  // What is left of the way at the end is rounding, and points anywhere.
  if (isRotateToTarget && !isClose) object().SetRotation(LookRotation(way));
}
