// A fixture with an empty canvas, for tests that touch or draw things.
#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"
#include "support/placing.h"
#include "support/player.h"

class CanvasTest : public EngineTest {
 protected:
  // A touchable rectangle, measured from the bottom left corner of its parent.
  static Object& Box(Object& parent, std::string name, Rect rect = {{0, 0}, {100, 100}}) {
    Object& box = AddAt(parent, rect, std::move(name));
    box.Add<Image>();
    return box;
  }

  Object& canvas = Make<Canvas>().object();
};
