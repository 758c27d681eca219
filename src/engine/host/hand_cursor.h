// Turns the mouse pointer into a hand over whatever can be pressed.
#pragma once

#include <SDL_mouse.h>

#include "engine/platform/owned.h"

// Lives no longer than the display.
class HandCursor {
 public:
  // After each frame, since a button can come or go under a pointer that is at rest.
  void Update();

 private:
  Owned<SDL_Cursor, SDL_FreeCursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
};
