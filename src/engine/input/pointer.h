// Touches as a component hears of them. There is one pointer: the mouse or the first finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace input {
enum class Key { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter };
}

struct PointerEvent {
  Vec2 position{0};  // On the screen.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  float wheel = 0;
  Handle<Object> under;    // The top-most touchable graphic at `position`.
  Handle<Object> dragged;  // The object that is handling the drag.
};

// An event goes to the nearest object, from the touched one upwards, with a live handler that
// wants its kind, and there to every such handler. Hovering is heard all the way up.
class PointerHandler : public Component {
 public:
  enum Kind : unsigned {
    kPress = 1,
    kClick = 2,
    kHover = 4,
    kDrag = 8,
    kDrop = 16,
    kWheel = 32,
    kSelect = 64,
  };

  bool Wants(Kind kind) const { return (kinds_ & kind) != 0; }
  // While true, no handler on this object or below it hears a touch.
  virtual bool SilencesBranch() const { return false; }

  // Up goes to whatever got Down, wherever the pointer is by then, unless its object has been
  // deactivated or silenced. It comes early when another object takes the touch over as a drag.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Down and up on the same handler, with no drag of another object between them.
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // A drag that began always ends: at once, and over nothing, if its handlers are disabled or
  // silenced or focus is lost.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnDrop(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}
  // A press selects. The selected object hears OnUpdateSelected every frame, and the keyboard.
  virtual void OnSelect(const PointerEvent&) {}
  virtual void OnUpdateSelected(const PointerEvent&) {}
  virtual void OnText(std::string_view) {}
  virtual void OnKey(input::Key) {}
  virtual void OnDeselect(const PointerEvent&) {}

 protected:
  explicit PointerHandler(unsigned kinds) : kinds_(kinds) {}

 private:
  unsigned kinds_;
};
