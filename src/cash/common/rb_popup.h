// What every cash popup does alike. Its template is made with CashPopup.
//
//   void UIRBShare::Open() { PopIn(); }
//   void UIRBShare::OnBtnClick(Object& button) {
//     if (button.name == "btnClose") PopOut();
//     PlayCashClick();
//   }
#pragma once

#include "cash/common/button_panel.h"
#include "cash/common/rb_audio_type.h"

class RBPopup : public ButtonPanel {
 public:
  // From PopIn until PopOut.
  bool IsOpen() const;

 protected:
  // Comes to the front and opens through the UIAlertOpen.
  void PopIn();
  // Closes through the UIAlertOpen. At the end of the pop-out the window is hidden and then `then`
  // runs, which may capture `this`.
  void PopOut(Action then = nullptr);
};
