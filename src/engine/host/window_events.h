// Passes on what has happened to the window: the mouse, fingers, keys and the wish to quit.
#pragma once

class Display;

void ForwardWindowEvents(const Display& display);
