// A fixture with an empty canvas, for tests that touch things.
#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"
#include "support/player.h"

class CanvasTest : public EngineTest {
 protected:
  // A touchable rectangle, measured from the bottom left corner of its parent.
  static Object& Box(Object& parent, std::string name, Rect rect = {{0, 0}, {100, 100}}) {
    Object& box = parent.AddChild(std::move(name));
    box.anchorMin = box.anchorMax = {0, 0};
    box.SetOffsets(rect.min, rect.Max());
    box.Add<Image>();
    return box;
  }

  Object& canvas = Make<Canvas>().object();
};
