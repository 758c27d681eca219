// A chase camera, which eases into its place behind a target.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class BhvCameraFollow : public Component {
 public:
  bool followAtStart = true;
  // From the target, and turning with its yaw.
  Vec3 pinOffset{0};
  // The pitch and roll to keep while it does not look at the target.
  Vec3 defaultRotation{0};
  Handle<Object> followTarget;
  bool isLookAt = false;
  float followLerpSpeed = 2;
  float followLerpSpeedPlus = 1;
  bool isFollow = false;

  void Follow(Object& target, Vec3 offset);
  void UnFollow();
  // Goes to its place at once.
  void ForceSetPostion();

  // Looks at the target for that long.
  void SetLookAtDelay(float time);
  void SetLookAtDefault() { isLookAt = false; }
  // Follows five times as fast for that long.
  void SetRotateSpeedUp(float time);
  void SetRotateLerpDefault() { followLerpSpeedPlus = 1; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec3 FollowPosition() const;
};
