// The withdrawal window's panel for the true red bag: the balance and its tiers.
#pragma once

#include "cash/withdraw/withdraw_panel.h"

class UIWithdrawCashRootOld : public TrueWithdrawPanel {
 public:
  Handle<Object> TxBtn;

  void Open(bool isOpen);
  void RefreshBalance();
  // Selects the first tier that has tries left.
  void RefreshList(const std::vector<withdraw::Tier>& tiers);
  void BtnWithdrawCash();
  void OnBtnClick(Object& button) override;

 private:
  void OnStart() override;
};
