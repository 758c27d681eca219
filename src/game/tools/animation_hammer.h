// A hammer that flies to a target, strikes once and is gone.
#pragma once

#include "engine/core/object.h"

class UISpriteAnimation;

class AnimationHammer : public Component {
 public:
  Vec3 moveTarget{0};
  Handle<Object> bombObj;  // Hidden on impact.
  Handle<UISpriteAnimation> ani;

  // `target` is a place in the world.
  void Play(Vec3 target);

 private:
  Routine Strike();
};
