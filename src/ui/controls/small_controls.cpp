/*
 * Hooks button clicks to three controls as each is created: a group that reports the clicked
 * child, a panel that tweens its height, and a counter. The counter's clicks and typed text meet
 * in SetClamped, which hands the limited value to set_counter.
 */
#include "ui/controls/small_controls.h"

#include <algorithm>

#include "engine/platform/strings.h"
#include "engine/widgets/input_field.h"

namespace {

constexpr float kFoldSeconds = 0.4f;

}  // namespace

void UIButtonGroup::OnCreate() {
  lastSelectIndex = 0;
  for (Object* child : object().Children()) {
    child->GetOrAdd<Button>().onClick.Add(*this, [this, child] { Report(*child); });
  }
}

void UIButtonGroup::Report(Object& child) {
  // Stored before the event goes out, so a listener already reads the new selection.
  lastSelectIndex = child.SiblingIndex();
  lastSelectObject = child;
  mode == Mode::Index ? OnButtonDownIndex(lastSelectIndex) : OnButtonDown(child.name);
}

void UIDropList::OnCreate() {
  // Must be read before the next line folds the panel, since this is the height it opens to.
  _dropListSize = contentArea->sizeDelta;
  contentArea->sizeDelta.y = minSize;
  isShow = false;
  if (m_Button) m_Button->onClick.Add(*this, [this] { OnClick(); });
}

void UIDropList::OnClick() {
  if (isMoving()) return;
  const auto height = [this] { return contentArea->sizeDelta.y; };
  const auto setHeight = [this](float value) { contentArea->sizeDelta.y = value; };
  // isShow flips only on completion, so here it still holds the old state: true means that the
  // panel heads for minSize.
  fold_ = tween::Value(*this, height, setHeight, isShow ? minSize : _dropListSize.y, kFoldSeconds)
              .Id(object())
              .OnComplete([this] { isShow = !isShow; });
  onChangeDisplay(isShow);
}

void UIInputCounter::OnCreate() {
  buttonLeft->onClick.Add(*this, [this] { SubCount(); });
  buttonRight->onClick.Add(*this, [this] { AddCount(); });
  numberField->onEndEdit.Add(*this, [this](const std::string& text) { OnEditCounter(text); });
  numberField->SetValue(std::to_string(_counter));
}

void UIInputCounter::set_counter(int value) {
  if (value == _counter) return;
  _counter = value;
  numberField->SetValue(std::to_string(value));
  onCounterChange(value);
}

void UIInputCounter::OnEditCounter(const std::string& text) {
  // The 0 is clamped as well, so with a min of 1 unreadable text ends as 1.
  SetClamped(ParseNumber<int>(text).value_or(0));
}

void UIInputCounter::SetClamped(long long value) {
  // The inner max keeps the upper limit from falling below the lower, which std::clamp does not
  // allow: a min of 5 and a max of 3 give 5. Stepping in long long keeps 2147483647 + 1 from
  // overflowing before it is cut.
  set_counter(static_cast<int>(std::clamp<long long>(value, min, std::max(min, max))));
}
