// Behaviours that take an object somewhere: with a target, towards one, or straight ahead.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

// Sticks to the target's place in the world.
class BhvPin : public Component {
 public:
  Handle<Object> target;

  void Pin(Object& newTarget);
  void UnPin() { target = nullptr; }

 private:
  void OnUpdate() override;
  void OnDestroy() override { UnPin(); }
};

// Flies along its own z axis while it sinks.
class BhvBullet : public Component {
 public:
  float speed = 1;
  float acceleration = 1;
  float gravity = 9.8f;  // A steady rate of fall.

 private:
  void OnUpdate() override;
};

class BhvMoveTo : public Component {
 public:
  // While it is set, its place is the target.
  Handle<Object> targetObject;
  Vec3 targetPos{0};
  bool activeAtStart = false;
  float speed = 1;
  float speedMax = 1;
  float acceleration = 0;
  bool isRotateToTarget = true;
  // It has arrived when it is this close on every axis.
  float closeLimitRange = 0.001f;
  bool followForever = false;

  void setSpeed(float newSpeed, float newSpeedMax, float accel);
  void MoveToObject(Object& target);
  void MoveTo(Vec3 position);
  void Stop() { _isRunning = false; }
  bool isRunning() const { return _isRunning; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool _isRunning = false;
};
