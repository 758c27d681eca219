// Things to press.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"

class Graphic;

// The look of pressing and of being disabled is drawn without touching the object's own scale or
// colours, so the game is free to tween those.
class Control : public PointerHandler {
 public:
  // While false it is drawn grey, children and all, and swallows touches. Disabling the component
  // instead leaves its look alone.
  bool interactable = true;
  // How large it is drawn while held down.
  float pressedScale = 0.93f;

 protected:
  explicit Control(unsigned moreKinds = 0) : PointerHandler(kPress | kClick | moreKinds) {}
};

class Button : public Control {
 public:
  Event<> onClick;
};

class ToggleGroup;

class Toggle : public Control {
 public:
  // Active exactly while the toggle is on.
  Handle<Object> checkMark;
  Handle<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged when that changes it.
  void SetOn(bool on);
  void SetOnQuietly(bool on);

 private:
  bool isOn_ = false;
};

// At most one of its toggles is on.
class ToggleGroup : public Component {
 public:
  bool allowsNone = false;
};
