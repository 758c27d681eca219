/*
 * Sets children on a circle round their parent, in world space. Both layouts number the children
 * from 0, get the vector from the centre out of Spoke and, if asked, turn the child along it with
 * FacingCentre. The count that divides the circle is ChildCount in one and the length of
 * LaidOutChildren in the other.
 */
#include "ui/layouts/circle_layouts.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr Vec3 kUp{0, 1, 0}, kForward{0, 0, 1};
constexpr float kNoDistance = 0.00001f;

// Turns `axis`, the short way, back along the spoke.
Quat FacingCentre(Vec3 axis, Vec3 spoke) {
  // A child at the centre has no inward direction, so it gets the identity rotation.
  if (glm::length(spoke) < kNoDistance) return {1, 0, 0, 0};
  const Vec3 inwards = -glm::normalize(spoke);
  return axis == kForward ? LookRotation(inwards) : Quat(axis, inwards);
}

}  // namespace

Vec3 CircleSettings::Spoke(int index, int count, bool isUpright) const {
  const float step = mode == ModeEnum::AverageFill ? 360 / static_cast<float>(count) : spacing;
  const float angle = glm::radians(step * static_cast<float>(index) + offset);
  const float sine = glm::sin(angle), cosine = glm::cos(angle);
  // With four children and no offset, child 0 stands at the top and child 1 at -x; on the ground
  // they stand at +z and +x.
  return radius * (isUpright ? Vec3(-sine, cosine, 0) : Vec3(sine, 0, cosine));
}

void BhvCircleLayout::Execute() {
  const bool isUpright = circleAxis == CircleAxis::Vertical;
  int index = 0;
  for (Object& child : object().ChildView()) {
    const Vec3 spoke = Spoke(index++, object().ChildCount(), isUpright);
    child.SetPosition(object().Position() + spoke);
    if (lookAtToPivot) child.SetRotation(FacingCentre(isUpright ? kForward : kUp, spoke));
  }
}

void UICircleLayout::Execute() {
  auto children = LaidOutChildren();
  const auto count = static_cast<int>(std::ranges::distance(children));
  int index = 0;
  for (Object& child : children) {
    const Vec3 spoke = Spoke(index++, count, true);
    child.SetPosition(object().Position() + spoke);
    if (lookAtToPivot) child.SetRotation(FacingCentre(kUp, spoke));
  }
}
