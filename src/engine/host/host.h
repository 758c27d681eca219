// The desktop host: runs an application in a window until the player or the system ends it.
#pragma once

#include "engine/core/application.h"
#include "engine/draw/display.h"

struct HostOptions {
  ApplicationOptions application;
  Display::Options display;
  bool mute = false;
};

// `launch` runs once, before the first frame. Raises an error that says what to do when the assets,
// the font or a display are missing.
void RunHost(const HostOptions& options, const Action& launch);
