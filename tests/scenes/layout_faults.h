// What a careful eye would find wrong with a window as it stands on the screen.
#pragma once

#include <set>
#include <string>

class Object;

// One line for each text that overflows, is too small, lacks a glyph or runs into another, and for
// each control that is too small, off screen or covered. Scrolls every list from end to end, which
// takes frames.
std::set<std::string> LayoutFaults(const Object& window);
