// A number between two ends, set by dragging along the object's width.
#pragma once

#include "engine/widgets/button.h"

class Image;

class Slider : public Control {
 public:
  Slider() : Control(kDrag) { pressedScale = 1; }

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Handle<Image> fill;
  // Anchored at the value's share of its parent's width.
  Handle<Object> knob;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  // Raises onValueChanged when that changes it.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override { Show(); }

 private:
  void Show();

  float value_ = 0;
};
