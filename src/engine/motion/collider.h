// Solid shapes that a ray can hit.
#pragma once

#include <optional>

#include "engine/draw/camera.h"

class BoxCollider : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};

 private:
  void OnEnable() final;
  void OnDisable() final;
};

struct RayHit {
  Vec3 point{0};
  float distance = 0;
  Handle<BoxCollider> collider;
};

// The nearest live collider on the ray.
std::optional<RayHit> CastRay(const Ray& ray);
