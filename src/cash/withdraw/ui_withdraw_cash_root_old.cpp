/*
 * Shows the true red bag's balance and tiers and starts the withdrawal of the selected tier. Open
 * hides goContent until RefreshList has tiers to show, and SelectedRow finds nothing while it is
 * hidden. BtnWithdrawCash has the tier judged and leaves the verdict to CarryOut; when that
 * returns false, it opens the tip dialog itself.
 */
#include "cash/withdraw/ui_withdraw_cash_root_old.h"

#include "cash/common/dot_target_clicked.h"
#include "cash/common/rb_audio_type.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/rb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "sdk/keys/rb_ad_type.h"
#include "ui/text/ui_roll_number.h"
#include "ui/windows/ui_manager.h"

void UIWithdrawCashRootOld::OnStart() {
  RBCtrl::I().trsRBRoot_WithdrawLayer = trsRedBag;
  BindMoneyButton(*adBtn, DotTargetClickedType::WithDraw_RB, [this] { BtnAd(); });
  BindMoneyButton(*TxBtn, DotTargetClickedType::Withdraw, [this] { BtnWithdrawCash(); });
}

void UIWithdrawCashRootOld::Open(bool isOpen) {
  object().SetActive(isOpen);
  RefreshAdButton();
  if (!isOpen) return;
  // The tiers come with the service's answer, but the balance is known already.
  goContent->SetActive(false);
  RefreshBalance();
}

void UIWithdrawCashRootOld::RefreshBalance() {
  if (!object().IsActive()) return;
  goBalanceRoot->SetActive(true);
  RefreshAdButton();
  // Whole fen, so a balance above zero never shows as less than 0.01.
  const float yuan = RBManager::I().moneyWithdraw();
  rnBalanceCoin->set_targetValue(yuan);
  rnBalanceMoney->set_targetValue(yuan);
}

void UIWithdrawCashRootOld::RefreshList(const std::vector<withdraw::Tier>& tiers) {
  if (!object().IsActive()) return;
  goContent->SetActive(true);
  // Must come before the loop, which expects a child for each tier.
  ShowRows(static_cast<int>(tiers.size()));
  bool hasChosen = false;
  for (int index = 0; const withdraw::Tier& tier : tiers) {
    auto& row = goContent->Child(index++).Need<UIWithdrawCashItem>();
    row.Init(tier);
    // Tries of 0, 2 and 1 select the second row. Every row is still filled, as the skip comes
    // after Init. The quiet switch leaves OnRowChosen uncalled, so a refresh does not cancel a
    // withdrawal already asked for.
    if (hasChosen || tier.remainTimes <= 0) continue;
    hasChosen = true;
    // Quietly: the player has not chosen it.
    row.toggle().SetOnQuietly(true);
    CheckRefreshWithdrawCashTip(tier.curMoney);
  }
}

void UIWithdrawCashRootOld::BtnWithdrawCash() {
  Log("BtnWithdrawCash");
  const std::optional<withdraw::Tier> tier = GetSelectWithDrawData();
  if (!tier) return;
  const RBManager& manager = RBManager::I();
  const withdraw::Verdict verdict =
      withdraw::JudgeTier(*tier, manager.IsMinimumWithdrawMoney(tier->curMoney), manager.coins());
  if (CarryOut(verdict, RBAdType::RedBagWithdraw)) return;

  const auto tip = UIManager::Instance().GetWindow<UIRBWithdrawCashTip>();
  tip->isTrue = true;
  tip->coin = tier->totalCount;
  tip->Open();
}

// The money buttons act through BindMoneyButton, so only the click sound is left.
void UIWithdrawCashRootOld::OnBtnClick(Object&) { PlayCashClick(); }
