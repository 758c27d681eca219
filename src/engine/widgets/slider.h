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
  Handle<Object> knob;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

 private:
  float value_ = 0;
};
