// The server half's component in scene "Game", and a panel for trying its requests by hand.
#pragma once

#include "cash/common/button_panel.h"
#include "engine/core/component.h"

namespace RBSDKWrapper {

// Shows the welcome packet, and hands every later red packet to the window that it is meant for.
class FRBServerCtrl : public Component {
 public:
  // Cleared by the main screen once it has seen that a sign-in is due.
  bool isSignPopUp = true;

  // Raises an error when the scene has none.
  static FRBServerCtrl& I();

  void OnRedPackerRewardDirty();
  void AdLoadingState(bool /*isOpen*/) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace RBSDKWrapper

using RBSDKWrapper::FRBServerCtrl;

class TestFRB : public ButtonPanel {
 public:
  Handle<Object> testPanel;

  // Shows or hides the panel.
  void btn();
  void OnBtnClick(Object& button) override;
};
