// The player's hands. The host or a test feeds them in, and the next frame delivers them in order.
#pragma once

#include <string>

#include "engine/input/pointer.h"

namespace input {

enum class MouseButton { kPrimary, kSecondary, kMiddle };

void MovePointer(Vec2 position);
void Press(MouseButton button = MouseButton::kPrimary);
void Release(MouseButton button = MouseButton::kPrimary);
// Ends a press or a drag as if over nothing.
void LoseFocus();
void TurnWheel(float notches);
void Type(std::string text);
void PressKey(Key key);

// As of this frame.
Vec2 PointerPosition();
bool IsHeld(MouseButton button = MouseButton::kPrimary);
bool WasPressed(MouseButton button = MouseButton::kPrimary);
float Wheel();
// The object got the press that is being held, and the pointer is still over it.
bool IsPressing(const Object& object);

// Moves the selection, as a press does. Null selects nothing.
void Select(Object* object);

// The object of the top-most graphic that takes touches there, or null.
Object* HitTest(Vec2 position);

// Runs the click handlers on exactly this object. False when it has none.
bool Click(Object& object, const PointerEvent& event = {});

// The frame's input step.
void DeliverPending();

}  // namespace input
