/*
 * Moves a shown value towards a target a little each frame and leaves the display to subclasses
 * through Show. Setting a target or calling Scroll starts the roll, at once or after a wait;
 * OnUpdate then advances it until it arrives, when Stop settles the exact value and the end event
 * fires. The number version writes formatted text to a label, and the custom one can drive a
 * slider.
 */
#include "ui/text/ui_roll_number.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/platform/strings.h"
#include "engine/widgets/slider.h"

namespace {

constexpr float kReferenceFrameRate = 60;
constexpr float kArrivalDistance = 0.001f;

struct Suffix {
  float unit;
  char letter;
};
// Largest first, because Format takes the first unit that the value reaches.
constexpr Suffix kSuffixes[] = {{1e12f, 'T'}, {1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}};

}  // namespace

void RollingValue::OnCreate() {
  if (!playAtStart) return;
  Show();
  Scroll();
}

void RollingValue::set_targetValue(float target) {
  _targetValue = target;
  Scroll();
}

void RollingValue::Scroll() {
  // A roll under way needs no restart: OnUpdate reads the target afresh each frame and bends
  // towards the new one.
  if (isScrolling) return;
  if (runWaitTimer <= 0) return ActiveScroll();
  if (!delayedStart_.IsRunning()) delayedStart_ = After(runWaitTimer, [this] { ActiveScroll(); });
}

void RollingValue::ActiveScroll() {
  // Cancels a pending delayed start, which would otherwise begin another roll later.
  delayedStart_.Stop();
  isScrolling = true;
}

void RollingValue::Stop() {
  value_ = _targetValue;
  delayedStart_.Stop();
  isScrolling = false;
  Show();
}

void RollingValue::OnUpdate() {
  // With no time passed the share would be 0 and the value would not move, which the test below
  // would take for arrival.
  if (!isScrolling || FrameTime() <= 0) return;
  // With lerpValue 0.1, a frame of 1/60 s covers 0.1 of the remaining distance and one of 1/30 s
  // covers 0.2. The clamp keeps a long frame from shooting past the target.
  const float share = std::clamp(FrameTime() * kReferenceFrameRate * lerpValue, 0.0f, 1.0f);
  const float next = value_ + (_targetValue - value_) * share;
  // Near a large target the step becomes too small to change a float, and that is arriving too.
  if (next != value_ && std::abs(next - _targetValue) > kArrivalDistance) {
    value_ = next;
    Show();
  } else {
    // Stop comes before the event so that a listener can set a new target and have its roll
    // survive.
    Stop();
    scrollEndEvent();
  }
}

void UIRollNumber::ForceSetValue(float value) {
  _targetValue = value;
  Stop();
  // This roll has no distance to cover. It exists so that OnUpdate finds it finished and raises
  // the end event.
  Scroll();
}

void UIRollNumber::UpdateText() {
  if (!textLabel) textLabel = object().Get<Text>();
  if (!textLabel || valueType == VALUE_TYPE::CUSTOMER) return;
  std::string text = Format(value_, valueType);
  if (formatTemplate.find(REPLACE_STRING) != std::string::npos) {
    text = ReplaceAll(formatTemplate, REPLACE_STRING, text);
  }
  // The sign goes before the whole filled template, not just the number, and zero gets one too.
  if (showPlusSymbol && value_ >= 0) text.insert(text.begin(), '+');
  textLabel->text = text;
}

// Its suffixes begin at 1,000 and end with T; those of StringTool do neither.
std::string UIRollNumber::Format(float value, VALUE_TYPE type) {
  if (type != VALUE_TYPE::KMBT_FIXED2) return StringTool::Format(value, type);
  if (value >= std::numeric_limits<float>::max()) return "MAX";
  for (const auto& [unit, letter] : kSuffixes) {
    // 1500 gives "1.50K" and 2500000 gives "2.50M". Negative values reach no unit and fall through
    // to the plain integer format.
    if (value >= unit) return fmt::format("{:.2f}{}", value / unit, letter);
  }
  return StringTool::Format(value, VALUE_TYPE::INTEGER);
}

void UIRollCustom::UpdateComp() {
  if (compType != ComponentType::Slider) return;
  if (auto* slider = object().Get<Slider>()) slider->SetValue(value_);
}
