/*
 * Keeps the enabled boxes in a shared list and tests a ray against each of them in the box's own
 * space.
 */
#include "engine/motion/collider.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/object.h"
#include "engine/motion/crossing.h"
#include "engine/motion/live_list.h"

void BoxCollider::OnEnable() {
  LiveList<BoxCollider>::Current().Sweep();
  LiveList<BoxCollider>::Current().Join(*this);
}

void BoxCollider::OnDisable() { LiveList<BoxCollider>::Current().Leave(*this); }

std::optional<RayHit> CastRay(const Ray& ray) {
  if (ray.direction == Vec3(0)) return std::nullopt;
  const Vec3 direction = glm::normalize(ray.direction);

  std::optional<RayHit> nearest;
  for (const Handle<BoxCollider>& box : LiveList<BoxCollider>::Current().members) {
    if (!box) continue;
    const Mat4 toWorld = box->object().WorldMatrix();
    if (glm::determinant(toWorld) == 0) continue;
    const Mat4 toLocal = glm::inverse(toWorld);
    // The local direction is not normalized again, so enter remains a distance in the world. For a
    // unit box scaled by 2 at 0 and a ray from x = -5, the local origin is -2.5 and the step 0.5,
    // which gives 4.
    const auto crossing =
        Cross<Vec3>(toLocal * glm::vec4(ray.origin, 1), toLocal * glm::vec4(direction, 0),
                    box->center - box->size / 2.0f, box->center + box->size / 2.0f);
    if (crossing && (!nearest || crossing->enter < nearest->distance)) {
      nearest = {ray.origin + direction * crossing->enter, crossing->enter, box};
    }
  }
  return nearest;
}
