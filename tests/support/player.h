// A player's finger and eyes on the running application. Touches go through the engine's hit test.
//
// A target is object names joined by '/', each looked up among the active descendants of the one
// before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Object;
class Text;

namespace player {

inline constexpr float kFrame = 1.0f / 60;

// Of several that match, the first that can be touched, else the first. Null when none does.
Object* TryFind(std::string_view target);
// As TryFind, but raises an error when nothing matches.
Object& Find(std::string_view target);

// A finger at its centre would land on it or on one of its children.
bool CanTouch(const Object& object);
// Every live control that a tap would work.
std::vector<Object*> TouchableControls();

// Each of these takes one frame.
void Press(Vec2 position);
void Move(Vec2 position);
void Release();

// In two frames.
void Tap(Vec2 position);
// In five frames.
void Drag(Vec2 from, Vec2 to);

// At the objects' centres. An object that cannot be touched raises an error that says why.
void Tap(const Object& object);
void Drag(const Object& from, const Object& to);
inline void Tap(std::string_view target) { Tap(Find(target)); }

// Taps an input field, replaces its text and presses Enter.
void Type(const Object& field, std::string_view text);

// Not empty, transparent, scaled to nothing or wholly clipped. It may well be covered.
bool IsShown(const Text& text);
// Those that are shown, in tree order and without markup.
std::vector<std::string> Texts(const Object& root);
std::vector<std::string> Texts();

}  // namespace player
