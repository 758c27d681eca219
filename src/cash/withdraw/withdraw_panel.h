// What the three panels of the withdrawal window share: a balance, a video button and a choice of
// rows.
#pragma once

#include <optional>

#include "cash/common/button_panel.h"
#include "cash/withdraw/withdraw_rows.h"

class UIRBWithdrawCash;
class UIRollNumber;

class WithdrawPanel : public ButtonPanel {
 public:
  // The window that it is part of, which asks for its withdrawals.
  Handle<UIRBWithdrawCash> window;
  // Where coins fly to while the window is open.
  Handle<Object> trsRedBag;
  Handle<UIRollNumber> rnBalanceCoin, rnBalanceMoney;
  Handle<Object> goContent, goBalanceRoot, goItem;
  Handle<Object> adBtn;

  // The first row whose toggle is on. Null too while the rows are loading.
  WithdrawRow* SelectedRow() const;
  // Bound to every row's toggle, which only the player's touch switches on with a word.
  void OnRowChosen(bool isOn);

 protected:
  WithdrawPanel() = default;

  // Makes the rows that are missing, and hides and deselects those beyond `count`.
  void ShowRows(int count);
  void RefreshAdButton();
  // Asks the window for the withdrawal video of that advert type, or shows the toast. False when
  // it is for the tip dialog to answer.
  bool CarryOut(const withdraw::Verdict& verdict, const char* adType) const;
};

// A panel of the true red bag.
class TrueWithdrawPanel : public WithdrawPanel {
 public:
  UIWithdrawCashItem* GetSelectItem() const;
  std::optional<withdraw::Tier> GetSelectWithDrawData() const;
  void CheckRefreshWithdrawCashTip(int cents);
  void BtnAd();

 protected:
  TrueWithdrawPanel() = default;
};
