// Values that roll smoothly to a target, on a label or on a slider.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/tools/string_tool.h"

class Text;

class RollingValue : public Component {
 public:
  // The share of the remaining distance that is covered in 1/60 s.
  float lerpValue = 0.1f;
  bool playAtStart = true;
  // Seconds before a roll starts.
  float runWaitTimer = 0;
  Event<> scrollEndEvent;

  // What is shown now.
  float value() const { return value_; }
  float targetValue() const { return _targetValue; }
  void set_targetValue(float target);
  void ScrollTo(float target) { set_targetValue(target); }

  // Starts a roll after the wait, unless one is running or waiting.
  void Scroll();
  // Starts it now.
  void ActiveScroll();
  // Jumps to the target without raising `scrollEndEvent`.
  void Stop();

 protected:
  float value_ = 0, _targetValue = 0;

 private:
  virtual void Show() = 0;

  void OnCreate() override;
  void OnUpdate() override;

  bool isScrolling = false;
  Transient<Task> delayedStart_;
};

class UIRollNumber : public RollingValue {
 public:
  using VALUE_TYPE = StringTool::VALUE_TYPE;

  static constexpr const char* REPLACE_STRING = "{{0}}";

  // The text on the same object when it is not set.
  Handle<Text> textLabel;
  bool showPlusSymbol = false;
  std::string formatTemplate = REPLACE_STRING;
  // CUSTOMER leaves the label alone.
  VALUE_TYPE valueType = VALUE_TYPE::INTEGER;

  // Shows the value at once. `scrollEndEvent` follows as after any roll.
  void ForceSetValue(float value);
  void UpdateText();

  static std::string Format(float value, VALUE_TYPE type);
  static std::string ParseTimer(float timer = 0, bool isFullTimer = true) {
    return StringTool::ParseTimer(timer, isFullTimer);
  }

 private:
  void Show() override { UpdateText(); }
};

class UIRollCustom : public RollingValue {
 public:
  enum class ComponentType { Text, Slider };

  // Only Slider shows anything: it moves the slider on the same object.
  ComponentType compType = ComponentType::Text;

  void UpdateComp();

 private:
  void Show() override { UpdateComp(); }
};
