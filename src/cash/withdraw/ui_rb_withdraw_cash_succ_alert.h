// Confirms that a withdrawal went through.
#pragma once

#include "cash/common/rb_popup.h"

class Text;

class UIRBWithdrawCashSuccAlert : public RBPopup {
 public:
  Handle<Text> txtDesc, txtQQ;
  Handle<Object> goQQRoot, goBtnShare;

  void Open(int cents);
  void Close() { PopOut(); }
  // Shows the QQ group to a player who has withdrawn a yuan or more at once.
  void ShowQQ();
  void OnBtnClick(Object& button) override;

 private:
  void OnStart() override;

  int mCents = 0;
};
