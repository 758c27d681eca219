// A component that hears, by name, the buttons that are below it when it is created.
#pragma once

#include "engine/core/object.h"
#include "ui/windows/ui_manager.h"

class ButtonPanel : public Component {
 public:
  virtual void OnBtnClick(Object& /*button*/) {}

 protected:
  ButtonPanel() { Accept("OnBtnClick", &ButtonPanel::OnBtnClick); }

  // Wires the buttons, so an override must call it.
  void OnCreate() override { UIManager::AddBtnListener(object()); }
};
