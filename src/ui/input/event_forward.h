// Passes a click on its own area to another object.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"

class EventForward : public PointerHandler {
 public:
  Handle<Object> target;
  // Both only when the target has taken the click.
  Event<> OnAreaClick;
  Action SuccessAction;

  EventForward() : PointerHandler(kClick) {}

  void _DoSuccess() const {
    if (const Action action = SuccessAction) action();
  }

  void OnClick(const PointerEvent& event) override;
};
