/*
 * Converts between world and screen through the first camera in a global list that OnEnable and
 * OnDisable maintain. ToView turns a point into the camera's own axes, and HeightSeenAt gives the
 * scale at its depth for both directions. Without a camera, world and screen coordinates are the
 * same.
 */
#include "engine/draw/camera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/global.h"
#include "engine/core/object.h"
#include "engine/draw/painter.h"
#include "engine/platform/device.h"

namespace {

// Keeps the divisions by HeightSeenAt finite at depth 0 and behind the camera.
constexpr float kThinnestView = 1e-4f;

struct LiveCameras : std::vector<Handle<Camera>> {};

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = Global<LiveCameras>();
  return cameras.empty() ? nullptr : cameras.front().get();
}

void Camera::OnEnable() { Global<LiveCameras>().emplace_back(this); }

void Camera::OnDisable() { std::erase(Global<LiveCameras>(), Handle<Camera>(this)); }

float Camera::HeightSeenAt(float depth) const {
  // A field of 60 degrees at depth 100 gives a half of about 57.7; an orthographic camera ignores
  // depth.
  const float half =
      isOrthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView / 2));
  return std::max(2 * half, kThinnestView);
}

Vec3 Camera::ToView(Vec3 worldPoint) const {
  return glm::conjugate(object().Rotation()) * (worldPoint - object().Position());
}

Vec2 Camera::WorldToScreen(Vec3 point) {
  const Camera* camera = Main();
  if (!camera) return point;
  const Vec3 seen = camera->ToView(point);
  // Height sets the scale on both axes. On a 540 by 960 screen with 1920 units in view, x = 100
  // lands at 270 + 50 = 320.
  return ScreenSize() / 2.0f + Vec2(seen) * ScreenSize().y / camera->HeightSeenAt(seen.z);
}

Ray Camera::ScreenToRay(Vec2 point) {
  const Camera* camera = Main();
  if (!camera) return {.origin = {point, 0}};
  // Measured at distance 1, so a perspective ray points along (offset, 1). An orthographic one
  // starts at the offset instead, and its rays are parallel.
  const Vec2 offset = (point - ScreenSize() / 2.0f) * camera->HeightSeenAt(1) / ScreenSize().y;
  const Vec3 position = camera->object().Position();
  const Quat rotation = camera->object().Rotation();
  if (camera->isOrthographic) {
    return {position + rotation * Vec3(offset, 0), rotation * Vec3(0, 0, 1)};
  }
  return {position, rotation * glm::normalize(Vec3(offset, 1))};
}

Placement Camera::PlaceOnScreen(const Mat4& toWorld) {
  const Vec3 origin = toWorld[3];
  const Camera* camera = Main();
  // Behind a perspective camera the height is held at its minimum, which would blow the axes up
  // enormously.
  if (camera && !camera->isOrthographic && camera->ToView(origin).z <= 0) return {{0, 0}, {0, 0}};
  const Vec2 seen = WorldToScreen(origin);
  // Each axis is one unit step from the origin as seen on screen, so perspective within the plane
  // is not followed.
  return {WorldToScreen(origin + Vec3(toWorld[0])) - seen,
          WorldToScreen(origin + Vec3(toWorld[1])) - seen, seen};
}
