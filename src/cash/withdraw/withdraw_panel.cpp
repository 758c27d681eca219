/*
 * Gives the withdrawal panels their common steps: finding the chosen row, sizing the list and
 * acting on a verdict. Withdrawals go through the window, which keeps track of what was asked for.
 */
#include "cash/withdraw/withdraw_panel.h"

#include "cash/common/cash_toast.h"
#include "cash/common/window_steps.h"
#include "cash/managers/rb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "sdk/keys/rb_ad_type.h"

WithdrawRow* WithdrawPanel::SelectedRow() const {
  // Toggles may still be on from the last showing, so hidden content counts as no choice.
  if (!goContent->IsActive()) return nullptr;
  for (Object& child : goContent->ChildView()) {
    auto& row = child.Need<WithdrawRow>();
    if (row.toggle().IsOn()) return &row;
  }
  return nullptr;
}

void WithdrawPanel::ShowRows(int count) {
  // With 5 children and a count of 3, indices 3 and 4 are switched off, since SelectedRow looks at
  // toggles and not at whether a row shows.
  for (int index = count; index < goContent->ChildCount(); ++index) {
    goContent->Child(index).Need<Toggle>().SetOnQuietly(false);
  }
  ShowCopies(*goItem, *goContent, count);
}

void WithdrawPanel::OnRowChosen(bool isOn) {
  if (isOn) window->OnChoiceTaken();
}

void WithdrawPanel::RefreshAdButton() { adBtn->SetActive(RBManager::I().GetDirectNum()); }

bool WithdrawPanel::CarryOut(const withdraw::Verdict& verdict, const char* adType) const {
  if (verdict.step == withdraw::Verdict::kVideo) window->AskWithdrawal(adType);
  if (verdict.step == withdraw::Verdict::kToast) CashToast(verdict.toast);
  return verdict.step != withdraw::Verdict::kTipDialog;
}

UIWithdrawCashItem* TrueWithdrawPanel::GetSelectItem() const {
  // Null both when nothing is selected and when the row is of another type.
  return dynamic_cast<UIWithdrawCashItem*>(SelectedRow());
}

std::optional<withdraw::Tier> TrueWithdrawPanel::GetSelectWithDrawData() const {
  const UIWithdrawCashItem* row = GetSelectItem();
  return row ? std::optional(row->data) : std::nullopt;
}

void TrueWithdrawPanel::CheckRefreshWithdrawCashTip(int cents) {
  UIRBWithdrawCashTip::Retarget(true, cents);
}

void TrueWithdrawPanel::BtnAd() {
  Log("BtnAd");
  RBManager::I().ShowRBVideo(RBAdType::WithDraw_AdGain, window->offer());
}
