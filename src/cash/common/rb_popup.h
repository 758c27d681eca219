// What every cash popup does alike. Its template is made with CashPopup.
//
//   void UIRBShare::Open() { PopIn(); }
//   void UIRBShare::OnBtnClick(Object& button) {
//     if (button.name == "btnClose") PopOut();
//     PlayCashClick();
//   }
#pragma once

#include "cash/common/rb_audio_type.h"
#include "engine/core/object.h"

class RBPopup : public Component {
 public:
  // Hears every button that the template holds.
  virtual void OnBtnClick(Object& /*button*/) {}

  // From PopIn until PopOut.
  bool IsOpen() const;

 protected:
  RBPopup();

  // Wires the buttons, so an override must call it.
  void OnCreate() override;

  // Comes to the front and opens through the UIAlertOpen.
  void PopIn();
  // Closes through the UIAlertOpen. At the end of the pop-out the window is hidden and then `then`
  // runs, which may capture `this`.
  void PopOut(Action then = nullptr);
};
