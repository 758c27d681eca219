/*
 * Turns a drag along the track into a value and draws that value as a fill and a knob. OnDrag goes
 * from position to share to value, Show from value to share to picture. Both pass through
 * AlongAxis, which flips the share for the two reversed directions.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/image.h"

void Slider::SetValue(float value) {
  // A track of no size can give 0 / 0 in OnDrag, and the clamp below would turn that NaN into
  // minValue.
  if (std::isnan(value)) return;
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  // Stored and shown before the event, so a listener that asks for Value() gets the new one.
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onValueChanged(value);
}

Vec3 Slider::FillEnd() const {
  const Object& track = fill ? fill->object() : object();
  const Rect rect = track.LocalRect();
  Vec2 end = rect.Center();
  // Right to left on a track from -50 to 50, a share of 0.25 becomes 0.75 and ends at 25.
  end[Axis()] = rect.min[Axis()] + rect.size[Axis()] * AlongAxis(Share());
  return track.ToWorld({end, 0});
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = object().LocalRect();
  const Vec2 shares = (Vec2(object().ToLocal({event.position, 0})) - track.min) / track.size;
  SetValue(std::lerp(minValue, maxValue, AlongAxis(shares[Axis()])));
}

void Slider::Show() {
  using enum Image::Fill;
  constexpr Image::Fill kFills[] = {kFromLeft, kFromRight, kFromBottom, kFromTop};
  if (fill) {
    // The table is indexed by Direction, so the two must keep the same order.
    if (fill->fill == kNone) fill->fill = kFills[static_cast<int>(direction)];
    fill->fillAmount = Share();
  }
  if (knob) knob->anchorMin[Axis()] = knob->anchorMax[Axis()] = AlongAxis(Share());
}

float Slider::Share() const {
  const float range = maxValue - minValue;
  return range > 0 ? std::clamp((value_ - minValue) / range, 0.0f, 1.0f) : 0;
}

float Slider::AlongAxis(float share) const {
  const bool isReversed =
      direction == Direction::kRightToLeft || direction == Direction::kTopToBottom;
  return isReversed ? 1 - share : share;
}
