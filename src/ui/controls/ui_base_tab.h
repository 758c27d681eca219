// A tab bar: each direct child of its object is a tab, and a subclass says how one looks.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

class UIBaseTab : public Component {
 public:
  using TabChangeEvent = Event<int>;

  // A sibling index. The child count itself is allowed, and selects no tab.
  int curIndex = 0;
  TabChangeEvent onTabChange;

  // Draws the tabs and makes them clickable. A subclass calls it.
  virtual void Init();
  // Replaces whatever click listeners code has added to the tabs.
  void UpdateBindEvent();

  // Clamps the index. Does nothing when that tab is selected already.
  void _OnButtonDown(int index);
  void ToggleTab(int index) { _OnButtonDown(index); }
  void NextTab() { _OnButtonDown(curIndex + 1); }
  void BackTab() { _OnButtonDown(curIndex - 1); }
  // Draws that tab as the selected one without selecting it.
  void ForceUpdateDisplay(int index) { _UpdateTab(index); }

 protected:
  virtual void UpdateTabState(Object& obj, bool isSelected) = 0;
  // After the selection has changed.
  virtual void OnButtonDown(int /*index*/) {}

  void _UpdateTab(int index);
};

// The dots under a UIPageView.
class UIPageHandle : public UIBaseTab {
 public:
  using UIBaseTab::Init;
  // Shows `pageMax` dots, cloning the first when there are too few.
  void Init(int page, int pageMax);

 private:
  void UpdateTabState(Object& dot, bool isSelected) override;
  void OnButtonDown(int index) override;

  Transient<Tween> punch_;
};
