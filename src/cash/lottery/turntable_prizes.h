// The popups for the turntable's two kinds of prize.
#pragma once

#include "cash/common/rb_popup.h"
#include "engine/draw/sprite.h"

class Text;

class UIFRBExtraGainRB : public RBPopup {
 public:
  Handle<Text> txtRB, txtNeedGameTimes;
  Sprite spFRB;
  int mExtraCoin = 0;  // No rule reads it.

  void Open();
  void Close();
  // Shows the amount that the service has paid.
  void OnFRBExtraGainRB();
  void OnBtnClick(Object& button) override;

 private:
  void OnEnable() override;
};

// Offers to schedule an extra withdrawal.
class UIFRBWithdrawNotice : public RBPopup {
 public:
  Handle<Text> txtWithdrawAmount, txtNeedGameTimes;

  void Open();
  void Close(bool isWithdraw = false);
  void OnBtnClick(Object& button) override;

 private:
  int mExtraCoin = 0;
};
