// The pointer and selection events of one object, as callbacks that code adds to.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"

// Turns each pointer override into a call of the matching slot, so that other code can react to an
// object's events without a handler class of its own. Get supplies the listener, callers add to
// its slots, and the overrides pass the event on as it came.
class EventTriggerListener : public PointerHandler {
 public:
  using VoidEventDelegate = std::function<void(const PointerEvent&)>;
  using VoidBaseEventDelegate = VoidEventDelegate;
  using Slot = Event<const PointerEvent&>;

  Slot onClick, onDown, onEnter, onExit, onUp;
  Slot onBeginDrag, onDrag, onDrop, onEndDrag;
  Slot onSelect, onUpdateSelect;

  // The listener signs up for all these kinds of event at once, even while the slots for them are
  // still empty.
  EventTriggerListener() : PointerHandler(kPress | kClick | kHover | kDrag | kDrop | kSelect) {}

  // Adds a listener when the object has none.
  static EventTriggerListener& Get(Object& object) {
    // Repeated calls for one object give the same listener, so callbacks from several places
    // gather in the same slots.
    return object.GetOrAdd<EventTriggerListener>();
  }

  void OnClick(const PointerEvent& event) override { onClick(event); }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnDrop(const PointerEvent& event) override { onDrop(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
  void OnSelect(const PointerEvent& event) override { onSelect(event); }
  void OnUpdateSelected(const PointerEvent& event) override { onUpdateSelect(event); }
};
