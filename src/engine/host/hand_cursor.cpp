/*
 * Shows the hand while the nearest control at or above the touched object is live and
 * interactable, and the default cursor otherwise.
 */
#include "engine/host/hand_cursor.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"

void HandCursor::Update() {
  // With the mouse outside the window, or no hand to show, the cursor is left alone.
  if (!hand_ || !SDL_GetMouseFocus()) return;
  const Object* under = input::HitTest(input::PointerPosition());
  const Control* control = under ? under->GetAbove<Control>() : nullptr;
  const bool canPress = control && control->IsLive() && control->interactable;
  SDL_Cursor* wanted = canPress ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}
