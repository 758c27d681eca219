// The rocking with which a button asks for attention.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

inline constexpr float kWobbleStep = 0.25f;

// Turns the object to one angle and then to the other, so many times over.
inline void AppendWobble(Sequence& sequence, Object& target, float first, float second, int times) {
  for (int i = 0; i < times; ++i) {
    for (const float angle : {first, second}) {
      sequence.Append(tween::LocalRotate(target, {0, 0, angle}, kWobbleStep).With(Ease::InOutSine));
    }
  }
}
