// The panel that takes the tiers' place when the user level sets how much may be withdrawn, and the
// popup that explains it.
#pragma once

#include "cash/withdraw/withdraw_panel.h"

class Image;

class UIWithdrawCashRoot : public TrueWithdrawPanel {
 public:
  UIWithdrawCashRoot();

  // The name of the toggle of one of withdraw::kRateSteps.
  static std::string StepName(int step);

  // How far the player is from the selected step.
  Handle<Object> goExtraWithdrawItemRoot;
  Handle<Text> txtRoleLvLimit, txtRate, txtRatePg;
  Handle<Image> imgBar;
  // The whole balance, and the share of it at steps 1 to 3.
  Handle<Text> txtMoney, txtMoney1, txtMoney2, txtMoney3;
  Handle<Text> txtTip, txtRoleLv;

  void Open(bool isOpen);
  void RefreshBalance();
  // Its steps are fixed.
  void RefreshList(const std::vector<withdraw::Tier>&) {}
  void RefreshSelectPg(int index);
  void BtnWithdrawCash();
  void OnBtnClick(Object& button) override;
  void OnToggle(Toggle& toggle);

 private:
  void OnStart() override;
};

class UIWithdrawRateRule : public ButtonPanel {
 public:
  void Open();
  void Close();
  void OnBtnClick(Object& button) override;
};
