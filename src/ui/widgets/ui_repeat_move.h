// A strip that scrolls sideways for ever, made of two child tiles of equal width side by side.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class UIRepeatMove : public Component {
 public:
  // A tile that is further than x from the middle goes round to the other end.
  Vec2 size{0};
  float speed = 100;
  bool isClockwise = false;  // To the right; else to the left.

 private:
  void OnUpdate() override;
};
