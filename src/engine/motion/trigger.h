// Zones that notice when something passes into them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

// The world rectangle of its object, known to visitors by that object's tag.
class TriggerZone : public Component {};

// Follows its object's position. The whole way since the last frame counts, so a fast object cannot
// skip a zone, and zones are entered in the order in which they lie on it. Being enabled inside a
// zone enters it; the way travelled while disabled does not count.
class TriggerVisitor : public Component {
 public:
  virtual void OnTriggerEnter(Object& zone) = 0;
};
