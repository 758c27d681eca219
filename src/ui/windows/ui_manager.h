// The window root: finds a window by its type, or builds it from a template on first request.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"

class Toggle;

struct WindowTemplate {
  std::type_index type;
  std::string name;  // The class name, which the window's object takes.
  Blueprint build;   // Adds the window component too.

  template <std::derived_from<Component> T>
  static WindowTemplate For(Blueprint build) {
    return {typeid(T), TypeName(typeid(T)), std::move(build)};
  }
};

// Every window is a direct child of its object. Closing is the window's own business.
class UIManager : public Component {
 public:
  std::vector<WindowTemplate> mTemplateList;
  bool hideOnStart = false;
  // Swallows all touches while it is shown.
  Handle<Object> mUILockMask;
  int dialogNums = 0;

  // The root that was created last. Raises an error when there is none.
  static UIManager& Instance();
  static bool HasInstance();

  // Activates the window where it stands, or builds it on top. Empty when there is no template.
  template <std::derived_from<Component> T>
  Handle<T> GetWindow() {
    return static_cast<T*>(GetWindow(typeid(T)).get());
  }
  template <std::derived_from<Component> T>
  Handle<T> OpenWindow() {
    return GetWindow<T>();
  }
  template <std::derived_from<Component> T>
  bool IsWindowOpen() const {
    return IsWindowOpen(typeid(T));
  }
  template <std::derived_from<Component> T>
  const WindowTemplate* GetFromTemplate() const {
    return GetFromTemplate(typeid(T));
  }

  Handle<Component> GetWindow(std::type_index type);
  bool IsWindowOpen(std::type_index type) const;
  const WindowTemplate* GetFromTemplate(std::type_index type) const;

  void LockUserTouch(bool lock);
  // Shows the mask for `time` seconds. Locks overlap: the mask stays until the latest one is due,
  // so a popup that opens the next in its end action keeps the mask over the new pop-in.
  void LockUserTouch(float time = 0.2f);

  // Every button below `root` sends it "OnBtnClick" with the button's Object.
  static void AddBtnListener(Object& root);
  // Every toggle below `root` sends it "OnToggle" with the Toggle.
  static void AddToggleListener(Object& root);
  static void AddTgOnValueChangedListener(Object& root, Toggle& toggle);

  void RefreshDialogNums();

 private:
  void OnCreate() override;
  void OnChildrenChanged() override;
  int ExecutionOrder() const override { return -100; }

  Transient<Task> release_;
  double releaseAt_ = 0;
};
