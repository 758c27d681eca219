/*
 * Holds the player's input back until the frame's input step. The feeding functions add actions to
 * one queue, and DeliverPending runs them in order, updating the button state and passing touches
 * to the router. Select and Click skip the queue and act at once.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/core/global.h"
#include "engine/input/router.h"

namespace input {
namespace {

struct Hands {
  std::vector<Action> pending;
  std::bitset<3> held, pressed;
  float wheel = 0;
};

Hands& TheHands() { return Global<Hands>(); }
Router& TheRouter() { return Global<Router>(); }
size_t Bit(MouseButton button) { return static_cast<size_t>(button); }
void Queue(Action deliver) { TheHands().pending.push_back(std::move(deliver)); }

}  // namespace

void MovePointer(Vec2 position) {
  Queue([position] { TheRouter().Move(position); });
}

void Press(MouseButton button) {
  Queue([button] {
    TheHands().held.set(Bit(button));
    // Release leaves this bit set, so a press and release within one frame still show in
    // WasPressed, though not in IsHeld.
    TheHands().pressed.set(Bit(button));
    if (button == MouseButton::kPrimary) TheRouter().Press();
  });
}

void Release(MouseButton button) {
  Queue([button] {
    TheHands().held.reset(Bit(button));
    if (button == MouseButton::kPrimary) TheRouter().Release();
  });
}

void LoseFocus() {
  Queue([] {
    TheHands().held.reset();
    TheRouter().Cancel();
  });
}

void TurnWheel(float notches) {
  Queue([notches] {
    // Turns of 1 and 2 in one frame make Wheel() 3, while the router hears each by itself.
    TheHands().wheel += notches;
    TheRouter().TurnWheel(notches);
  });
}

void Type(std::string text) {
  // The selection is looked up on delivery, so text typed after a press in the same frame goes to
  // what that press selected.
  Queue([text = std::move(text)] { TheRouter().Selection().Tell(&PointerHandler::OnText, text); });
}

void PressKey(Key key) {
  Queue([key] { TheRouter().Selection().Tell(&PointerHandler::OnKey, key); });
}

Vec2 PointerPosition() { return TheRouter().Position(); }
bool IsHeld(MouseButton button) { return TheHands().held[Bit(button)]; }
bool WasPressed(MouseButton button) { return TheHands().pressed[Bit(button)]; }
float Wheel() { return TheHands().wheel; }
bool IsPressing(const Object& object) { return TheRouter().IsPressing(object); }

void Select(Object* object) {
  // An object without a live select handler gives an empty audience, which clears the selection.
  TheRouter().Select(object ? Audience::On(*object, PointerHandler::kSelect) : Audience());
}

bool Click(Object& object, const PointerEvent& event) {
  const Audience audience = Audience::On(object, PointerHandler::kClick);
  audience.Tell(&PointerHandler::OnClick, event);
  return audience.object() != nullptr;
}

void DeliverPending() {
  Hands& hands = TheHands();
  // These last for one frame; `held` carries over.
  hands.pressed.reset();
  hands.wheel = 0;
  TheRouter().BeginFrame();
  // What a handler feeds in waits for the next frame.
  for (const Action& deliver : std::exchange(hands.pending, {})) deliver();
}

}  // namespace input
