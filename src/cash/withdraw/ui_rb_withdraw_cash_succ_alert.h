// Confirms that a withdrawal went through.
#pragma once

#include "engine/core/component.h"

class Text;

class UIRBWithdrawCashSuccAlert : public Component {
 public:
  UIRBWithdrawCashSuccAlert();

  Handle<Text> txtDesc, txtQQ;
  Handle<Object> goQQRoot, goBtnShare;

  void Open(int cents);
  void Close();
  // Shows the QQ group to a player who has withdrawn a yuan or more at once.
  void ShowQQ();
  void OnBtnClick(Object& button);

 private:
  void OnStart() override;

  int mCents = 0;
};
