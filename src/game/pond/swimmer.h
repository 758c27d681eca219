// A creature's way round the pond: anticlockwise along an oval, from its lowest point.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class Skeleton;

// The oval fills the parent's rectangle.
class Swimmer : public Component {
 public:
  // How much of a lap, at its top, is spent in the air. All lanes join there.
  static constexpr float kLeapShare = 0.17f;

  // A child, so that it can turn and give way while its object keeps to the path.
  Handle<Skeleton> body;
  float duration = 10;  // Of a lap.
  float lane = 0;       // How far inside the oval it swims, as a share of the radius.
  float startShare = 0;

  // On an oval with radii of 1.
  static Vec2 PointAt(float share);

  // For as long as the object lasts, also while it is hidden.
  void Swim();
  // One frame's drift away from the siblings that it overlaps, or back to its lane.
  void GiveWay();

 private:
  void GoTo(float share);
  Vec2 BodyPosition() const;

  float freedom_ = 0;  // From 0 at the leap to 1 in deep water.
  Vec2 nudge_{0};
};
