/*
 * Routes a click on a child to _OnButtonDown, which stores the index, tells the listeners, redraws
 * the tabs and lastly calls the subclass's hook. UIPageHandle adjusts its dots to the number of
 * pages before it runs the common Init, so that clones are drawn and bound too.
 */
#include "ui/controls/ui_base_tab.h"

#include <algorithm>

#include "engine/draw/graphic.h"
#include "engine/widgets/button.h"

namespace {

constexpr float kIdleDotAlpha = 0.6f;
constexpr float kDotPunch = 0.1f, kDotPunchSeconds = 0.5f;

}  // namespace

void UIBaseTab::Init() {
  _UpdateTab(curIndex);
  UpdateBindEvent();
}

void UIBaseTab::UpdateBindEvent() {
  for (Object* tab : object().Children()) {
    Event<>& onClick = tab->GetOrAdd<Button>().onClick;
    // Without this, a second Init would leave two listeners on the same tab.
    onClick.RemoveAdded();
    // The sibling index is read at the click, so a tab that has been moved reports its present
    // place.
    onClick.Add(*this, [this, tab] { _OnButtonDown(tab->SiblingIndex()); });
  }
}

void UIBaseTab::_OnButtonDown(int index) {
  index = std::clamp(index, 0, object().ChildCount());
  // Also ends the round trip with a page view, which answers onTabChange by sending back the index
  // that is already stored.
  if (index == curIndex) return;
  curIndex = index;
  onTabChange(index);
  // A listener may have chosen another tab.
  _UpdateTab(curIndex);
  OnButtonDown(curIndex);
}

void UIBaseTab::_UpdateTab(int index) {
  for (Object* tab : object().Children()) UpdateTabState(*tab, tab->SiblingIndex() == index);
}

void UIPageHandle::Init(int /*page*/, int pageMax) {
  punch_.Complete();
  for (Object* dot : object().Children()) dot->SetActive(dot->SiblingIndex() < pageMax);
  // With no dot to clone from, the bar stays empty.
  while (object().ChildCount() > 0 && object().ChildCount() < pageMax) {
    Object& dot = object().Child(0).Clone(object());
    dot.SetScale(1);
    dot.SetLocalAngles(Vec3(0));
  }
  Init();
}

void UIPageHandle::UpdateTabState(Object& dot, bool isSelected) {
  const Object& face = dot.ChildCount() > 0 ? dot.Child(0) : dot;
  face.Need<Graphic>().color = kWhite.WithAlpha(isSelected ? 1 : kIdleDotAlpha);
}

void UIPageHandle::OnButtonDown(int index) {
  // A punch that began on top of another would leave the dot swollen.
  punch_.Complete();
  // The index may equal the child count, and then there is no dot to punch.
  if (index >= object().ChildCount()) return;
  punch_ = tween::PunchScale(object().Child(index), Vec3(kDotPunch), kDotPunchSeconds);
}
