// The new player's welcome packet.
#pragma once

#include "cash/common/rb_popup.h"
#include "engine/draw/sprite.h"

class Animator;
class UIRollNumber;

class UIFRBSupriceGain : public RBPopup {
 public:
  Handle<UIRollNumber> rnGain, rbGainTip;
  Sprite spRB;
  Handle<Object> goBtn;
  // Its state calls ShowBtn.
  Handle<Animator> opening;

  // In coins.
  void Open(int rewardValue);
  void Close();
  void ShowBtn();
  void OnBtnClick(Object& button) override;

 private:
  int coinGain = 0;
};
