// The view on whatever is not under a canvas.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

struct Placement;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

// Looks along its object's z axis. Without a camera the world is seen just as a canvas is.
class Camera : public Component {
 public:
  bool isOrthographic = true;
  float orthographicSize = 960;  // Half the height that it sees.
  float fieldOfView = 60;

  // The live camera that was enabled first, or null.
  static Camera* Main();
  // Through the main camera.
  static Vec2 WorldToScreen(Vec3 point);
  static Ray ScreenToRay(Vec2 point);
  // The plane z = 0 of that matrix. It has no size when it lies behind the camera.
  static Placement PlaceOnScreen(const Mat4& toWorld);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The height in the world that fills the screen at that distance.
  float HeightSeenAt(float depth) const;
  Vec3 ToView(Vec3 worldPoint) const;
};
