// The cards from which the player picks an amount to withdraw.
#pragma once

#include "cash/withdraw/withdraw_rules.h"
#include "engine/core/component.h"

class Text;
class Toggle;

// Sits beside a Toggle.
class WithdrawRow : public Component {
 public:
  Handle<Text> txtValue, txtLeftTip;
  Handle<Object> goRemainTimesRoot;

  Toggle& toggle() const;
  void GrayState(bool isGray);

 protected:
  WithdrawRow() = default;
};

// A tier of the true red bag.
class UIWithdrawCashItem : public WithdrawRow {
 public:
  withdraw::Tier data;

  void Init(const withdraw::Tier& tier);
  void RefrshColor();
};

// An item of the false red bag.
class UIFRBWithdrawCashItem : public WithdrawRow {
 public:
  withdraw::Item data;

  // Only a special item shows its fen.
  void Init(const withdraw::Item& item, bool isSpecial = false);
  void OnToggleClick(bool isOn);
};
