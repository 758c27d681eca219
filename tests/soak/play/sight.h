// What a player sees of the running game.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Object;
class UIGameMain;

namespace soak {

// Null on the loading screen.
UIGameMain* MainScreen();
// Nothing lies over the main screen, and its board and its buy button take touches.
bool IsMainScreenClear();

bool IsVideoPlaying();

Vec2 CenterOf(const Object& object);
// Where to touch the target. Nothing when it is missing or covered.
std::optional<Vec2> PlaceOf(std::string_view target);

// The controls of whatever is in front: a video, a window or the screen itself. Some may be out of
// reach, which is too costly to find out for all.
std::vector<Object*> ControlsInFront();
// It can be seen, and a finger at its centre would work it.
bool IsWithinReach(const Object& control);

}  // namespace soak
