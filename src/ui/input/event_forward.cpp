/*
 * Forwards a click to the target; once taken, the action runs before the event.
 */
#include "ui/input/event_forward.h"

#include "engine/core/object.h"
#include "engine/input/input.h"

void EventForward::OnClick(const PointerEvent& event) {
  if (!target || !input::Click(*target, event)) return;
  _DoSuccess();
  OnAreaClick();
}
