#include "ui/behaviours/bhv_camera_follow.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace {

constexpr float kSpeedUp = 5;

}  // namespace

void BhvCameraFollow::Follow(Object& target, Vec3 offset) {
  followTarget = target;
  pinOffset = offset;
  isFollow = true;
}

void BhvCameraFollow::UnFollow() {
  followTarget = nullptr;
  pinOffset = Vec3(0);
  isFollow = false;
}

void BhvCameraFollow::ForceSetPostion() {
  if (followTarget) object().SetPosition(FollowPosition());
}

void BhvCameraFollow::SetLookAtDelay(float time) {
  isLookAt = true;
  After(time, [this] { SetLookAtDefault(); });
}

void BhvCameraFollow::SetRotateSpeedUp(float time) {
  followLerpSpeedPlus = kSpeedUp;
  After(time, [this] { SetRotateLerpDefault(); });
}

void BhvCameraFollow::OnStart() {
  if (followAtStart && followTarget) Follow(*followTarget, Vec3(0));
}

void BhvCameraFollow::OnUpdate() {
  if (!isFollow || !followTarget) return;
  const float share = std::clamp(followLerpSpeed * followLerpSpeedPlus * FrameTime(), 0.0f, 1.0f);
  const Vec3 position = object().Position();

  if (isLookAt) {
    object().SetRotation(LookRotation(followTarget->Position() - position));
  } else {
    const Vec3 wanted{defaultRotation.x, followTarget->Angles().y, defaultRotation.z};
    Vec3 angles = object().Angles();
    for (int axis = 0; axis < 3; ++axis) {
      angles[axis] += AngleBetween(angles[axis], wanted[axis]) * share;
    }
    object().SetAngles(angles);
  }
  object().SetPosition(position + (FollowPosition() - position) * share);
}

Vec3 BhvCameraFollow::FollowPosition() const {
  return followTarget->Position() + FromAngles({0, followTarget->Angles().y, 0}) * pinOffset;
}
