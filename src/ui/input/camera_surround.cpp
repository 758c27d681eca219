/*
 * Works in two halves that meet in targetEulerAngles and cameraScaler. OnUpdate turns the pointer
 * and wheel into new targets, and OnLateUpdate brings the rig and the camera a step closer to
 * them. SetCameraState writes the same targets, so its changes are smoothed too and take effect
 * even while input is disabled.
 */
#include "ui/input/camera_surround.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"

namespace {

constexpr float kDegreesPerPixel = 0.2f;
constexpr float kLargestTurn = 15;  // Degrees in one frame.
constexpr float kZoomRate = 14;
constexpr float kLargestScaler = 2;
constexpr float kSmoothingRate = 8;

float TurnFor(float pixels) {
  // A drag of 50 pixels turns 10 degrees; one of 200 would give 40 and is held to 15.
  return std::clamp(pixels * kDegreesPerPixel, -kLargestTurn, kLargestTurn);
}

}  // namespace

void CameraSurround::OnCreate() {
  targetEulerAngles = object().Angles();
  mCamera = object().GetBelow<Camera>();
  // The zoom multiplies these stored values; multiplying the current ones would compound it from
  // frame to frame.
  _originCameraFov = mCamera->fieldOfView;
  _originCameraSize = mCamera->orthographicSize;
}

void CameraSurround::SetCameraState(Vec3 angles, float scaler) {
  targetEulerAngles = angles;
  cameraScaler = scaler;
}

bool CameraSurround::IsClickUI() { return input::HitTest(input::PointerPosition()) != nullptr; }

void CameraSurround::OnUpdate() {
  if (!enableInput || (isUIBlock && IsClickUI())) return;
  if (input::IsHeld()) {
    const Vec2 position = input::PointerPosition();
    // The first frame of a press only records the position. Without the reset below, a new press
    // would turn the rig by the distance from where the last one ended.
    if (_lastMousePosition) Turn(position - *_lastMousePosition);
    _lastMousePosition = position;
  } else {
    _lastMousePosition.reset();
  }
  if (enableScroll && input::Wheel() != 0) {
    // One unit of wheel in a frame of 0.02 seconds changes the zoom by 0.28.
    const float change = input::Wheel() * kZoomRate * FrameTime();
    cameraScaler = std::clamp(cameraScaler + change, 0.0f, kLargestScaler);
  }
  if (input::WasPressed(input::MouseButton::kMiddle)) ResetCamera();
}

void CameraSurround::Turn(Vec2 drag) {
  float& pitch = targetEulerAngles.x;
  float& yaw = targetEulerAngles.y;
  if (enableDragV) pitch -= TurnFor(drag.y);
  if (enableDragH) yaw += TurnFor(drag.x);
  yaw = AngleBetween(0, yaw);
  // If the limits are ever crossed, limitBottom wins; std::clamp would be undefined there.
  pitch = std::max(limitBottom, std::min(pitch, limitTop));
}

void CameraSurround::OnLateUpdate() {
  // The part of the remaining way covered in this frame: 0.2 at 0.025 seconds. The cap at 1 keeps
  // frames longer than 0.125 seconds from overshooting the target.
  const float share = std::clamp(kSmoothingRate * FrameTime(), 0.0f, 1.0f);
  Vec3 angles = object().Angles();
  // Adds a share of the difference between the angles, not of their plain values, so that the turn
  // doesn't go the long way round where angles wrap.
  angles.x += AngleBetween(angles.x, targetEulerAngles.x) * share;
  angles.y += AngleBetween(angles.y, targetEulerAngles.y) * share;
  object().SetAngles(angles);
  if (!mCamera) return;
  Camera& camera = *mCamera;
  // Both sizes are kept up to date, so the zoom works for an orthographic and a perspective camera
  // alike.
  camera.orthographicSize =
      std::lerp(camera.orthographicSize, _originCameraSize * cameraScaler, share);
  camera.fieldOfView = std::lerp(camera.fieldOfView, _originCameraFov * cameraScaler, share);
}
