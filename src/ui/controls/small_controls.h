// Small controls that are put together from buttons.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

class Button;
class InputField;

// Makes every direct child a button, and reports which was clicked.
class UIButtonGroup : public Component {
 public:
  enum class Mode { Name, Index };

  Mode mode = Mode::Index;
  Event<const std::string&> OnButtonDown;
  Event<int> OnButtonDownIndex;
  int lastSelectIndex = 0;
  Handle<Object> lastSelectObject;

 private:
  void OnCreate() override;

  void Report(Object& child);
};

// A panel that a button folds open and shut. It is built open and starts shut.
class UIDropList : public Component {
 public:
  using DisplayChangeEvent = Event<bool>;

  Handle<Object> contentArea;
  Handle<Button> m_Button;  // May be empty.
  float minSize = 128;
  bool isShow = false;
  // With the state that is being left.
  DisplayChangeEvent onChangeDisplay;

  bool isMoving() const { return fold_.IsPlaying(); }
  // Ignored while it is moving.
  void OnClick();

 private:
  void OnCreate() override;

  Vec2 _dropListSize{0};
  Transient<Tween> fold_;
};

// A whole number between two limits, typed or stepped with a minus and a plus button.
class UIInputCounter : public Component {
 public:
  using CounterUpdateEvent = Event<int>;

  Handle<InputField> numberField;
  Handle<Button> buttonLeft, buttonRight;
  int min = 0, max = 9999;
  CounterUpdateEvent onCounterChange;

  int counter() const { return _counter; }
  // Does not clamp. An equal value leaves even the field's text alone.
  void set_counter(int value);

  void AddCount() { SetClamped(_counter + 1LL); }
  void SubCount() { SetClamped(_counter - 1LL); }
  // What is not a whole number counts as 0.
  void OnEditCounter(const std::string& text);

 private:
  void OnCreate() override;

  void SetClamped(long long value);

  int _counter = 0;
};
