// The savings pot, which holds the coins that are put by for tomorrow.
#pragma once

#include "cash/common/rb_popup.h"

class Text;

// A speech bubble that comes and goes, with the amount and with a hint in turn.
class UIPigTip : public Component {
 public:
  Handle<Object> goRoot, goMoneyRoot, goTipRoot;
  Handle<Text> txtMoney;

  void ADShow_RedBag();
  void RefreshShow();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  float showTime = 0, hideTime = 0;
  int index = 0;
  int coin = 0;
};

class UIRBSavingPot : public RBPopup {
 public:
  Handle<Text> txtMoney;

  void Open();
  void Close() { PopOut(); }
  void OnBtnClick(Object& button) override;
};
