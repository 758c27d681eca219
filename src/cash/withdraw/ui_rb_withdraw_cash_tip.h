// Tells the player what a withdrawal still lacks, and offers the video that helps.
#pragma once

#include "cash/withdraw/withdraw_rules.h"
#include "engine/core/component.h"

class Text;

class UIRBWithdrawCashTip : public Component {
 public:
  UIRBWithdrawCashTip();

  Handle<Text> txtDesc, txtBtn;

  // Set these before Open. The flavour: a tier of the true red bag, or the item `withDrawData`.
  bool isTrue = false;
  int coin = 0;
  withdraw::Item withDrawData;

  // Has the dialog ask for another amount, if it is open in that flavour.
  static void Retarget(bool trueFlavour, int cents);

  void Open();
  void Close();
  void RefreshMsgTip();
  void BtnAd();
  void OnBtnClick(Object& button);

  void AdSucc() { RefreshMsgTip(); }
  void WithDraw_Succ() { Close(); }
  void UIRBGainRedBag_Close() {}

 private:
  void OnEnable() override;
  void OnStart() override;

  bool IsBalanceShort() const;
  bool MayWithdrawLocalBalance() const;
};
