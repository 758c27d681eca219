// The new player's welcome packet.
#pragma once

#include "cash/popups/cash_dialog.h"
#include "engine/draw/sprite.h"

class UIRollNumber;

class UIFRBSupriceGain : public CashDialog {
 public:
  Handle<UIRollNumber> rnGain, rbGainTip;
  Sprite spRB;
  Handle<Object> goBtn;

  // In coins.
  void Open(int rewardValue);
  void Close();
  // For the opening animation to call.
  void ShowBtn();
  void OnBtnClick(Object& button) override;

 private:
  int coinGain = 0;
};
