/*
 * Counts seconds down and writes the remaining time, or the share that has passed, to a label.
 * StartTimer loads the time and lifts the pause; OnUpdate subtracts each frame's time until zero,
 * then pauses the timer and raises the finish event through StopTimer.
 */
#include "ui/text/ui_text_timer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"

void UITextTimer::OnCreate() {
  if (!textLabel) textLabel = object().Get<Text>();
  if (activeAtStart) StartTimer(targetTimer);
}

void UITextTimer::StartTimer(float timeSecond, const std::string& finishText,
                             const std::string& tag) {
  if (!tag.empty()) timerTag = tag;
  if (!finishText.empty()) finishLabelString_ = finishText;
  // Both are set, since getPercentage measures the time left against the full time.
  timer = targetTimer = timeSecond;
  isPause = false;
}

void UITextTimer::StopTimer(bool forceTrigger) {
  // Pausing comes before the event, so a listener that calls StartTimer gets a running timer.
  isPause = true;
  if (forceTrigger) OnFinishTimer();
}

void UITextTimer::OnUpdate() {
  if (isPause) return;
  timer -= FrameTime();
  // Returns before the label is written, so the label keeps the text of the frame before.
  if (timer <= 0) return StopTimer(true);
  if (textLabel) textLabel->text = LabelText();
}

float UITextTimer::getPercentage() const {
  // With 7.5 of 10 seconds left this gives 0.25. The clamp covers a timer that ran below zero, and
  // a zero target counts as complete instead of being a divisor.
  return targetTimer != 0 ? std::clamp(1 - timer / targetTimer, 0.0f, 1.0f) : 1;
}

std::string UITextTimer::LabelText() const {
  switch (timeType) {
    case TIMER_TYPE::INTER:
      // Rounds to the nearest whole number, so 2.6 shows as 3 and the label can read 0 shortly
      // before the end.
      return fmt::format("{}", std::llrint(timer));
    case TIMER_TYPE::PERCENTAGE:
      return fmt::format("{}%", static_cast<int>(getPercentage() * 100));
    case TIMER_TYPE::TIMER_MINUTE:
      return ParseTimeStamp(timer, "min");
    case TIMER_TYPE::TIMER_SECOND:
      return ParseTimeStamp(timer, "sec");
    case TIMER_TYPE::TIMER_MS:
      return ParseTimeStamp(timer, "ms");
  }
  return "";
}

std::string UITextTimer::ParseTimeStamp(float timeStamp, std::string_view timerUnit) {
  // Reduces an amount to its place in the clock by dropping whole wraps and then the fraction. For
  // 3725.5 seconds the fields are 1 hour, 2 minutes and 5 seconds, so "sec" gives "01:02:05" and
  // "ms" gives "01:02:05:500".
  const auto field = [](float amount, float wrap) {
    return std::lrint(std::floor(std::fmod(amount, wrap)));
  };
  std::string text =
      fmt::format("{:02}:{:02}", field(timeStamp / 3600, 24), field(timeStamp / 60, 60));
  if (timerUnit != "min") text += fmt::format(":{:02}", field(timeStamp, 60));
  if (timerUnit == "ms") {
    const long milliseconds = field(timeStamp * 1000, 1000);
    text += fmt::format(":{}{}", milliseconds < 100 ? "0" : "", milliseconds);
  }
  return text;
}

Handle<UITextTimer> UITextTimer::Find(const Object& obj, std::string_view tag) {
  // The first match in the order of the search wins when several timers share a tag.
  for (UITextTimer* candidate : obj.GetAllBelow<UITextTimer>()) {
    if (candidate->timerTag == tag) return candidate;
  }
  return nullptr;
}
