// Things to press.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"

// The look of pressing and of being disabled is drawn without touching the object's own scale or
// colours, so the game is free to tween those.
class Control : public PointerHandler {
 public:
  // While false it is drawn grey, children and all, and swallows touches. Disabling the component
  // instead leaves its look alone.
  bool interactable = true;
  // How large it is drawn while held down.
  float pressedScale = 0.93f;

  bool SilencesBranch() const override { return !interactable; }
  void AdjustLook(Look& look) const override;

 protected:
  explicit Control(unsigned moreKinds = 0) : PointerHandler(kPress | kClick | moreKinds) {}

  void OnEnable() override { sunk_ = 0; }
  void OnAnimate() override;

 private:
  float sunk_ = 0;  // From 0 at rest to 1 when fully pressed.
};

class Button : public Control {
 public:
  Event<> onClick;

  void OnClick(const PointerEvent&) override { onClick(); }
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

  void OnClick(const PointerEvent&) override;

 protected:
  void OnEnable() override;

 private:
  void Set(bool on, bool announces);

  bool isOn_ = false;
};

// At most one of its toggles is on.
class ToggleGroup : public Component {
 public:
  // Whether a click may switch off the one that is on.
  bool allowsNone = false;

 private:
  friend class Toggle;

  Handle<Toggle> chosen_;
};
