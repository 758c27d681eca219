// A number between two ends, set by dragging along the object.
#pragma once

#include "engine/widgets/button.h"

class Image;

class Slider : public Control {
 public:
  Slider() : Control(kDrag) { pressedScale = 1; }

  enum class Direction { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

  Direction direction = Direction::kLeftToRight;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Handle<Image> fill;
  // Anchored at the value's share of its parent.
  Handle<Object> knob;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  // Raises onValueChanged when that changes it.
  void SetValue(float value);

  // 0 when it runs along x, 1 along y.
  int Axis() const { return direction >= Direction::kBottomToTop ? 1 : 0; }
  // Where the fill ends, in the world. Without a fill the whole slider counts.
  Vec3 FillEnd() const;

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override { Show(); }

 private:
  void Show();
  float Share() const;
  // Turns a share of the range into a share of the axis, and back.
  float AlongAxis(float share) const;

  float value_ = 0;
};
