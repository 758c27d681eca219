/*
 * Empties SDL's event queue and turns the events that matter into calls to the input functions or
 * the application. Mouse positions go through the display to become screen positions. The input
 * functions queue what they get, so the order of events is kept and no pointer handler runs before
 * the frame's input step.
 */
#include "engine/host/window_events.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/draw/display.h"
#include "engine/input/input.h"
#include "engine/platform/owned.h"

namespace {

using input::Key;
using input::MouseButton;

constexpr std::pair<int, MouseButton> kButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::kPrimary},
    {SDL_BUTTON_RIGHT, MouseButton::kSecondary},
    {SDL_BUTTON_MIDDLE, MouseButton::kMiddle},
};

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::kBackspace}, {SDLK_DELETE, Key::kDelete},  {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},         {SDLK_HOME, Key::kHome},      {SDLK_END, Key::kEnd},
    {SDLK_RETURN, Key::kEnter},        {SDLK_KP_ENTER, Key::kEnter},
};

void ForwardButton(const SDL_MouseButtonEvent& event, const Display& display) {
  // First, so that the press or release is delivered at the event's own position. A button that is
  // not in the table does no more than this.
  input::MovePointer(display.ToScreen({event.x, event.y}));
  for (const auto& [code, button] : kButtons) {
    if (code == event.button) (event.state == SDL_PRESSED ? input::Press : input::Release)(button);
  }
}

void ForwardKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    // SDL hands over a copy that must be freed with SDL_free. Type makes its own string of it, so
    // it need not outlive this line.
    if (const Owned<char, SDL_free> pasted{SDL_GetClipboardText()}) input::Type(pasted.get());
  }
  for (const auto& [code, editingKey] : kKeys) {
    if (code == key.sym) input::PressKey(editingKey);
  }
}

void Forward(const SDL_Event& event, const Display& display) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Current().RequestQuit();
    // The first finger arrives as the mouse, too.
    case SDL_MOUSEMOTION:
      return input::MovePointer(display.ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button, display);
    case SDL_MOUSEWHEEL:
      return input::TurnWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT:
      return input::Type(event.text.text);
    // SDL repeats this event while a key is held, so a held key is passed on again and again.
    case SDL_KEYDOWN:
      return ForwardKey(event.key.keysym);
    case SDL_WINDOWEVENT:
      // A held button captures the mouse. It is said to leave only when no release can follow.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Application::Current().LoseFocus();
      } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        input::LoseFocus();
      }
  }
}

}  // namespace

void ForwardWindowEvents(const Display& display) {
  for (SDL_Event event; SDL_PollEvent(&event);) Forward(event, display);
}
