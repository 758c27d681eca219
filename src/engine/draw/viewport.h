// How the game's screen lies in a window.
#pragma once

#include "engine/core/math.h"

// The screen that the game sees in a window of that shape: always as wide, and as high as the shape
// asks for within what phones have.
Vec2 ScreenSizeFor(Vec2 windowSize);

// The screen, as large as fits and centred. The rest of the window is letterboxed.
struct Viewport {
  Viewport(Vec2 screenSize, Vec2 windowSize);

  // From a point of the window, which is measured from its top left.
  Vec2 ToScreen(Vec2 point) const;

  float scale;  // The window's units to one of the screen's.
  Vec2 size, topLeft;
};
