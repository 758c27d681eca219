// The withdrawal window's panel for the false red bag: the balance, its items and what the selected
// one still asks for.
#pragma once

#include "cash/withdraw/withdraw_panel.h"

class Image;

class UIFWithdrawCashRoot : public WithdrawPanel {
 public:
  // One is the balance. The root holds two, the login days, and three, the level.
  Handle<Object> goRuleSpecial, goRuleOne, goRuleRoot, goRuleTwo, goRuleThree;
  Handle<Text> txtWithdrawValue, txtWithdrawTip, txtLoginDays, txtRBNums, txtLv, txtWithdrawPg;
  Handle<Image> imgPg;
  Handle<Text> txtRoleLv;

  void Open(bool isOPen);
  void RefreshBalance();
  // Selects the first item.
  void RefreshList(const std::vector<withdraw::Item>& items);
  void RefreshCondition();
  void CheckRefreshWithdrawCashTip(int cents);
  UIFRBWithdrawCashItem* GetSelectItem() const;
  std::optional<withdraw::Item> GetSelectWithDrawData() const;

  void BtnWithdrawCash();
  void BtnAd();
  void OnBtnClick(Object& button) override;
  void FRB_Refresh() { RefreshBalance(); }

  // The panel shows nothing of the extra withdrawals.
  void RefreshExtraInfo() {}
  void RefreshContent() {}
  void RefreshExtraWithdrawRoot() {}

 private:
  void OnEnable() override;
  void OnStart() override;

  void ShowProgress(float share);
};
