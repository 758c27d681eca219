// An orbit rig round the camera below it: dragging turns it, the wheel zooms, both smoothly.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Camera;

class CameraSurround : public Component {
 public:
  // The pitch's limits, in degrees.
  float limitTop = 7.3f, limitBottom = 0;
  Handle<Camera> mCamera;
  Vec3 targetEulerAngles{0};
  bool enableInput = true;
  // Ignores input while the pointer is over the interface.
  bool isUIBlock = false;
  bool enableScroll = true, enableDragV = true, enableDragH = true;
  // The zoom: the camera's view as a multiple of what it was at creation.
  float cameraScaler = 1;
  float dragSpeed = 1, scrollSpeed = 1;

  void ResetCamera() { SetCameraState(Vec3(0), 1); }
  void SetCameraState(Vec3 angles, float scaler);
  static bool IsClickUI();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Turn(Vec2 drag);

  std::optional<Vec2> _lastMousePosition;
  float _originCameraFov = 0, _originCameraSize = 0;
};
