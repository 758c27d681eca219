// Objects: their place and their rectangle.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

Vec3 Object::LocalPosition() const { return LocalPositionIn(ParentRect()); }

void Object::SetLocalPosition(Vec3 position) {
  // Undoes LocalPosition. With the anchor at (100, 50), a position of (130, 40, 5) is stored as
  // (30, -10, 5); z has no anchor.
  anchoredPosition = Parent() ? position - Vec3(AnchorIn(ParentRect()), 0) : position;
}

Vec3 Object::Position() const {
  return Parent() ? parent_->ToWorld(LocalPosition()) : anchoredPosition;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

Quat Object::Rotation() const {
  return Parent() ? parent_->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes a rotation only at unit length, and ToLocal relies on that too, so the
  // result is normalized before it is stored.
  localRotation =
      glm::normalize(Parent() ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::WorldScale() const {
  return Parent() ? parent_->WorldScale() * localScale : localScale;
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
  const Vec3 inParent = LocalPosition() + localRotation * (localScale * localPoint);
  return Parent() ? parent_->ToWorld(inParent) : inParent;
}

// Takes the steps of ToWorld in reverse: the parents, then position, rotation and scale. With no
// rotation, position 10 and scale 2, a 16 in the parent becomes 6 and then 3.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = Parent() ? parent_->ToLocal(worldPoint) : worldPoint;
  Vec3 point = glm::conjugate(localRotation) * (inParent - LocalPosition());
  // Nothing can be told apart along an axis that is scaled to nothing.
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
  }
  return point;
}

Mat4 Object::LocalMatrixIn(const Rect& parentRect) const {
  Mat4 matrix = glm::mat4_cast(localRotation);
  // Scaling the columns scales before rotating, the same order as in ToWorld.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
  matrix[3] = glm::vec4(LocalPositionIn(parentRect), 1);
  return matrix;
}

Mat4 Object::WorldMatrix() const {
  const Mat4 local = LocalMatrixIn(ParentRect());
  return Parent() ? parent_->WorldMatrix() * local : local;
}

Vec2 Object::Size() const { return LocalRect().size; }

// Adds just the difference, so the share of the size that comes from the anchors is kept. Going
// from 300 to 250 lowers sizeDelta by 50.
void Object::SetSize(Vec2 size) { sizeDelta += size - Size(); }

Rect Object::LocalRect() const {
  // With both anchors at one point an empty rectangle stands in for the parent's, which then need
  // not be worked out.
  return LocalRectIn(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Rect Object::WorldRect() const {
  const Mat4 matrix = WorldMatrix();
  const Rect rect = LocalRect();
  const Vec2 center = matrix * glm::vec4(rect.Center(), 0, 1);
  // The upright box around the turned rectangle. At 100 by 40 and a quarter turn, the edges become
  // (0, 100) and (40, 0), so the box is 40 by 100.
  const Vec2 size =
      glm::abs(Vec2(matrix[0]) * rect.size.x) + glm::abs(Vec2(matrix[1]) * rect.size.y);
  return {center - size * 0.5f, size};
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // The position is that of the pivot. Offsets (10, 20) and (110, 70) with a pivot of 0.5 give a
  // size of (100, 50) and a position of (60, 45).
  anchoredPosition = {min + sizeDelta * pivot, anchoredPosition.z};
}

void Object::Stretch(Insets insets) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // The upper offsets count from the parent's top right corner, hence the minus signs. Insets of
  // 10 all round give a sizeDelta of -20 on both axes.
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}
