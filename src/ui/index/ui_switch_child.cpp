/*
 * Turns an index into an on or off state for each child and applies it. set_index clamps the value
 * and leads through Show to UpdateFromIndex, which decides each state and leaves the change itself
 * to UpdateChild. UIDisplayList works without an index and matches children against a list.
 */
#include "ui/index/ui_switch_child.h"

#include "ui/index/ui_color_index.h"
#include "ui/index/ui_frame_index.h"

// The counting modes need one more choice, for none and all: with 4 children SELECT_ONE takes 0 to
// 3, the others 0 to 4.
int UISwitchBase::ChoiceCount() const { return GetMaxIndex() + (mode == MODE::SELECT_ONE ? 0 : 1); }

Object& UISwitchBase::ChildAt(int index) const {
  // Reversed, index 0 of 4 children is child 3.
  return Holder().Child(isReverse ? GetMaxIndex() - 1 - index : index);
}

void UISwitchBase::UpdateFromIndex(int value) {
  for (int i = 0; i < GetMaxIndex(); ++i) {
    // With 4 children and value 2, SELECT_ONE turns on child 2, DISPLAY_COUNT 0 and 1, HIDE_COUNT
    // 2 and 3. A direct call with -1 in SELECT_ONE turns all of them off.
    const bool isOn = (mode == MODE::SELECT_ONE && i == value) ||
                      (mode == MODE::DISPLAY_COUNT && i < value) ||
                      (mode == MODE::HIDE_COUNT && i >= value);
    UpdateChild(ChildAt(i), isOn);
  }
}

void UISwitchChild::UpdateChild(Object& child, bool state) {
  switch (action) {
    case ACTION::OBJECT_ACTIVE:
      child.SetActive(state);
      break;
    case ACTION::FRAME_INDEX:
      if (auto* frame = child.Get<UIFrameIndex>()) frame->set_index(state ? 1 : 0);
      break;
    case ACTION::COLOR_INDEX:
      if (auto* color = child.Get<UIColorIndex>()) color->set_index(state ? 1 : 0);
      break;
    case ACTION::SCALE_ZERO:
      // Hides the child but leaves it active.
      child.SetScale(state ? 1 : 0);
      break;
  }
}

Vec3 UISwitchChild::GetChildPosition(int index) const {
  const int count = GetMaxIndex();
  // The test for children comes first because std::clamp must not be given an upper bound below
  // the lower one.
  return count > 0 ? ChildAt(std::clamp(index, 0, count - 1)).Position() : Vec3(0);
}

Handle<Object> UISwitchChild::GetCurrentChild() const {
  // A count of 3 means that child 2 was the last one shown; a count of 0 gives -1 and so an empty
  // result.
  const int place = mode == MODE::DISPLAY_COUNT ? index() - 1 : index();
  return place >= 0 && place < object().ChildCount() ? &object().Child(place) : nullptr;
}

Handle<Object> UISwitchChild::GetActiveChild() const {
  for (Object& child : object().ChildView()) {
    if (child.IsActive()) return child;
  }
  return nullptr;
}

void UIDisplayList::SetDisplay(const std::vector<std::string>& names) {
  for (Object* child : object().Children()) {
    // Children that share a listed name are switched on together; those not listed are switched
    // off.
    child->SetActive(std::ranges::count(names, child->name) > 0);
  }
}

void UIDisplayList::SetDisplay(const std::vector<int>& indexes) {
  for (int index = 0; Object * child : object().Children()) {
    child->SetActive(std::ranges::count(indexes, index++) > 0);
  }
}

void UIDisplayList::UpdateDisplayChild(const std::function<void(Object&)>& action) {
  for (Object* child : object().Children()) {
    if (child->IsActive()) action(*child);
  }
}
