// How an object is drawn, beyond its place. Each live component on it has its say through
// Component::AdjustLook. Touches follow its canvas and its clipping; layout sees none of it.
#pragma once

#include "engine/core/object.h"

class Canvas;
class ColorEffect;
class Outline;
class Shadow;
class Shine;

struct Look {
  void TakeFrom(const Object& object) {
    for (const Component& component : object.ComponentView()) {
      if (component.IsLive()) component.AdjustLook(*this);
    }
  }

  // For the object and everything under it.
  float alpha = 1;
  float scale = 1;  // About the middle of its rectangle.
  float gray = 0;   // From 0 (colours) to 1 (grey).
  bool clips = false;
  bool takesTouches = true;
  const Canvas* canvas = nullptr;

  // For the object's own graphics.
  const Shadow* shadow = nullptr;
  const Outline* outline = nullptr;
  const ColorEffect* colorEffect = nullptr;
  const Shine* shine = nullptr;
};
