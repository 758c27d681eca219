#include "cash/common/window_steps.h"

#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "ui/windows/ui_pop_animate.h"

void PopInFront(Object& window) {
  window.MoveToFront();
  window.Need<UIPopAnimate>().PopStart();
}

void FadeIn(Object& target, float seconds) {
  target.SetActive(true);
  CanvasGroup& group = target.GetOrAdd<CanvasGroup>();
  group.alpha = 0;
  tween::Fade(group, 1, seconds);
}

void ShowCopies(const Object& original, Object& parent, int count) {
  for (int i = parent.ChildCount(); i < count; ++i) {
    original.Clone(parent).name = original.name + std::to_string(i);
  }
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i < count);
}
