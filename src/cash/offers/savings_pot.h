// The savings pot, which holds the coins that are put by for tomorrow.
#pragma once

#include "cash/popups/cash_dialog.h"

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

class UIRBSavingPot : public CashDialog {
 public:
  Handle<Text> txtMoney;

  void Open();
  void Close() { Dismiss(); }
  void OnBtnClick(Object& button) override;
};
