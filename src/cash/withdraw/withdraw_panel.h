// What the three panels of the withdrawal window share: a balance, a video button and a choice of
// rows.
#pragma once

#include <optional>

#include "cash/common/button_panel.h"
#include "cash/withdraw/withdraw_rows.h"
#include "sdk/video/video_offer.h"

class UIRollNumber;

class WithdrawPanel : public ButtonPanel {
 public:
  // Where coins fly to while the window is open.
  Handle<Object> trsRedBag;
  Handle<UIRollNumber> rnBalanceCoin, rnBalanceMoney;
  Handle<Object> goContent, goBalanceRoot, goItem;
  Handle<Object> adBtn;

 protected:
  WithdrawPanel() = default;

  // The first row whose toggle is on. Null too while the rows are loading.
  WithdrawRow* SelectedRow() const;
  // Makes the rows that are missing, and hides and deselects those beyond `count`.
  void ShowRows(int count);
  void RefreshAdButton();
  // Plays the withdrawal video of that advert type, or shows the toast. False when it is for the
  // tip dialog to answer.
  bool CarryOut(const withdraw::Verdict& verdict, const char* adType) const;
  // For the videos asked while the withdrawal window is closed.
  VideoOffer offer_;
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
