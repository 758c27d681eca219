#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/image.h"

void Slider::SetValue(float value) {
  if (std::isnan(value)) return;
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = object().LocalRect();
  const float x = object().ToLocal({event.position, 0}).x;
  SetValue(std::lerp(minValue, maxValue, (x - track.min.x) / track.size.x));
}

void Slider::Show() {
  const float range = maxValue - minValue;
  const float share = range > 0 ? std::clamp((value_ - minValue) / range, 0.0f, 1.0f) : 0;
  if (fill) {
    if (fill->fill == Image::Fill::kNone) fill->fill = Image::Fill::kFromLeft;
    fill->fillAmount = share;
  }
  if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}
