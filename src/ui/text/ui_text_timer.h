// A label that counts down.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

class Text;

class UITextTimer : public Component {
 public:
  enum class TIMER_TYPE { INTER, PERCENTAGE, TIMER_MINUTE, TIMER_SECOND, TIMER_MS };

  // The text on the same object when it is not set.
  Handle<Text> textLabel;
  TIMER_TYPE timeType = TIMER_TYPE::TIMER_SECOND;
  std::string timerTag;
  float timer = 0;  // Seconds left.
  float targetTimer = 9.9f;
  bool isPause = true;
  Event<> finishEvents;
  bool activeAtStart = false;

  // An empty text or tag keeps the present one.
  void StartTimer(float timeSecond, const std::string& finishText = "",
                  const std::string& tag = "");
  void StopTimer(bool forceTrigger = false);
  void OnFinishTimer() { finishEvents(); }

  // The share of the time that has passed.
  float getPercentage() const;
  const std::string& finishLabelString() const { return finishLabelString_; }

  // Among `obj` and its active descendants.
  static Handle<UITextTimer> Find(const Object& obj, std::string_view tag);
  // Hours down to the unit "min", "sec" or "ms". The hours wrap at 24.
  static std::string ParseTimeStamp(float timeStamp, std::string_view timerUnit = "sec");

 private:
  void OnCreate() override;
  void OnUpdate() override;
  std::string LabelText() const;

  std::string finishLabelString_;
};
