// Zones that notice when something passes into them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

// The world rectangle of its object, known to visitors by that object's tag. A visitor's way
// is the straight line from one frame to the next, which cuts the corners of a curve: let a zone
// reach well to the inside of a bend.
class TriggerZone : public Component {
 private:
  void OnEnable() final;
  void OnDisable() final;
};

// Follows its object's position. The whole way since the last frame counts, so a fast object cannot
// skip a zone, and zones are entered in the order in which they lie on it. Being enabled inside a
// zone enters it; the way travelled while disabled does not count.
class TriggerVisitor : public Component {
 public:
  virtual void OnTriggerEnter(Object& zone) = 0;

  // The frame's step for triggers.
  static void FollowAll();

 private:
  struct Trail {
    std::optional<Vec2> last;  // None until the first frame after being enabled.
    std::vector<Handle<TriggerZone>> inside;
  };

  void OnEnable() final;
  void OnDisable() final;

  void Follow();

  Transient<Trail> trail_;
};
