/*
 * Keeps one root for the scene's windows and looks them up among its direct children. A request
 * reuses the child that carries the type, active or not, and otherwise builds one from the
 * template list. The same root shows a mask to lock touches for a while, and passes button and
 * toggle events on as messages to a chosen object.
 */
#include "ui/windows/ui_manager.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"

namespace {

// Compares the exact dynamic type, so a request for a base class does not find a window derived
// from it.
Component* FindOn(const Object& object, std::type_index type) {
  for (Component& component : object.ComponentView()) {
    if (type == typeid(component)) return &component;
  }
  return nullptr;
}

bool IsActiveBelow(const Object& object, std::type_index type) {
  // An inactive object ends the search of its branch, so a window below a hidden parent counts as
  // closed.
  if (!object.IsActiveInTree()) return false;
  return FindOn(object, type) || std::ranges::any_of(object.ChildView(), [type](Object& child) {
           return IsActiveBelow(child, type);
         });
}

void Report(Object& root, std::string_view message, Tracked& sender) {
  if (!root.Send(message, &sender)) LogError("{} has no receiver for {}", root.Path(), message);
}

}  // namespace

UIManager& UIManager::Instance() {
  if (!HasInstance()) throw Error("the scene has no UIManager");
  return *Global<Handle<UIManager>>();
}

bool UIManager::HasInstance() { return static_cast<bool>(Global<Handle<UIManager>>()); }

void UIManager::OnCreate() {
  Global<Handle<UIManager>>() = *this;
  if (hideOnStart) {
    for (Object* child : object().Children()) child->SetActive(false);
  }
  // A mask that the scene shows from the start would swallow the first touches, so it is hidden
  // even without hideOnStart.
  LockUserTouch(false);
}

Handle<Component> UIManager::GetWindow(std::type_index type) {
  for (Object& child : object().ChildView()) {
    if (Handle<Component> window = FindOn(child, type)) {
      child.SetActive(true);
      return window;
    }
  }
  const WindowTemplate* found = GetFromTemplate(type);
  if (!found) return nullptr;
  Object& window = object().AddChild(found->name, [found](Object& blank) {
    blank.Stretch();
    found->build(blank);
    blank.SetActive(true);
  });
  // Empty when the blueprint added no component of exactly this type.
  return FindOn(window, type);
}

bool UIManager::IsWindowOpen(std::type_index type) const { return IsActiveBelow(object(), type); }

const WindowTemplate* UIManager::GetFromTemplate(std::type_index type) const {
  const auto found = std::ranges::find(mTemplateList, type, &WindowTemplate::type);
  return found == mTemplateList.end() ? nullptr : &*found;
}

void UIManager::LockUserTouch(bool lock) {
  if (!mUILockMask) return;
  mUILockMask->SetParent(object());
  mUILockMask->SetActive(lock);
}

void UIManager::LockUserTouch(float time) {
  if (!mUILockMask) return;
  LockUserTouch(true);
  const double due = GameTime() + time;
  // A lock of 0.5 s taken at 10.0 is due at 10.5. One of 0.2 s at 10.1 would be due at 10.3 and
  // changes nothing, while one at 10.4 moves the release to 10.6.
  if (release_.IsRunning() && due <= releaseAt_) return;
  release_.Stop();
  releaseAt_ = due;
  release_ = After(time, [this] { LockUserTouch(false); });
}

// A window that opens or comes forward during a lock must stay under the mask.
void UIManager::OnChildrenChanged() {
  if (mUILockMask && mUILockMask->IsActive()) mUILockMask->MoveToFront();
}

void UIManager::AddBtnListener(Object& root) {
  // Covers what stands below `root` now, hidden buttons too; one that is added later needs a call
  // of its own.
  for (Button* button : root.GetAllBelow<Button>(Object::Search::kInactiveToo)) {
    button->onClick.Add(root, [&root, button] { Report(root, "OnBtnClick", button->object()); });
  }
}

void UIManager::AddToggleListener(Object& root) {
  for (Toggle* toggle : root.GetAllBelow<Toggle>(Object::Search::kInactiveToo)) {
    AddTgOnValueChangedListener(root, *toggle);
  }
}

void UIManager::AddTgOnValueChangedListener(Object& root, Toggle& toggle) {
  // The new state is left out of the message, so the receiver has to read it from the Toggle.
  toggle.onValueChanged.Add(root, [&root, &toggle](bool) { Report(root, "OnToggle", toggle); });
}

void UIManager::RefreshDialogNums() {
  // A shown mask counts as a child too. Three active children give 2, and none gives -1.
  dialogNums = static_cast<int>(std::ranges::count_if(object().ChildView(), &Object::IsActive)) - 1;
}
