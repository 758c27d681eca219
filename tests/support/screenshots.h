// Pictures of the running application, taken on one offscreen display that all tests share.
#pragma once

#include "engine/draw/display.h"

// Opened on first use, and again whenever another size is asked for.
Display& SharedDisplay(int width = 540, int height = 960);

// When the size changes the screen's shape, a frame of no length first lets the scene follow.
Screenshot TakeScreenshot(int width = 540, int height = 960);
