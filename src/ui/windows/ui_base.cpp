/*
 * Refreshes a window before its pop-in; without a UIPopAnimate on the same object, entering and
 * closing animate nothing.
 */
#include "ui/windows/ui_base.h"

#include "engine/core/object.h"
#include "ui/windows/ui_pop_animate.h"

void UIBase::AnimateEnter() {
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopStart();
}

void UIBase::AnimateExit() {
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopEnd();
}

void UIBase::Init() {
  Refresh();
  AnimateEnter();
}

void UIBase::Close() { AnimateExit(); }
