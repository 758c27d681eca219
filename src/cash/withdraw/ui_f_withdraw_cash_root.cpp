/*
 * Runs the false red bag's page of the withdrawal window. Open shows the balance at once and hides
 * the items until RefreshList fills the rows and selects the first. RefreshCondition then explains
 * the next condition that the selected item has yet to meet, and runs again on its event.
 * BtnWithdrawCash judges the same item against the same Standing, and opens the tip window when
 * CarryOut does not deal with the result.
 */
#include "cash/withdraw/ui_f_withdraw_cash_root.h"

#include <fmt/core.h>

#include "cash/common/dot_target_clicked.h"
#include "cash/common/money.h"
#include "cash/common/rb_audio_type.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/capped.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "ui/text/ui_roll_number.h"
#include "ui/windows/ui_manager.h"

using withdraw::Condition;

namespace {

// The bar tells which condition is next, not how near it is.
constexpr float kLoginDaysProgress = 0.8f, kLevelProgress = 0.9f;

withdraw::FalseStanding Standing() {
  // Read afresh on each call. The explanation and the judgement both use it, so they cannot rest
  // on different figures for the balance, the login days or the videos.
  return {.fen = FRBManagerServer::I().moneyTotal(),
          .extraLoginDays = FRBDataManager::I().GetLogDayExtra(),
          .videosWatched = FRBDataManager::I().adNum_special(),
          .isNewReward = FRBManagerServer::I().isOpenNewRewardFalse};
}

}  // namespace

void UIFWithdrawCashRoot::OnEnable() {
  const auto hear = [this](const char* key, void (UIFWithdrawCashRoot::*handler)()) {
    WhileEnabled(RBEventManager::Subscribe(key, *this, handler));
  };
  hear(RBEvents::FRB_RefreshWithdrawDesc, &UIFWithdrawCashRoot::RefreshCondition);
  hear(RBEvents::RBWithdrawContent_Dirty, &UIFWithdrawCashRoot::RefreshContent);
  hear(RBEvents::FRB_Refresh, &UIFWithdrawCashRoot::FRB_Refresh);
}

void UIFWithdrawCashRoot::OnStart() {
  RBCtrl::I().trsFRBRoot_WithdrawLayer = trsRedBag;
  BindMoneyButton(*adBtn, DotTargetClickedType::WithDraw_FRB, [this] { BtnAd(); });
}

void UIFWithdrawCashRoot::Open(bool isOPen) {
  if (!isOPen) {
    object().SetActive(false);
    return RefreshAdButton();
  }
  // The items come with the service's answer, but the balance is known already.
  goContent->SetActive(false);
  RefreshBalance();
}

void UIFWithdrawCashRoot::RefreshBalance() {
  // Comes before the test for activity, so the ad button is brought up to date even while the page
  // is hidden.
  RefreshAdButton();
  if (!object().IsActive()) return;
  goBalanceRoot->SetActive(true);
  txtRoleLv->text = fmt::format("LV.{}", RBManager::I().roleLv());
  Log("刷新余额");
  rnBalanceMoney->set_targetValue(Yuan(Standing().fen));
}

void UIFWithdrawCashRoot::RefreshList(const std::vector<withdraw::Item>& items) {
  if (!object().IsActive()) return;
  // The loop takes one child of goContent for each item, by index, so the rows have to be set up
  // first.
  ShowRows(static_cast<int>(items.size()));
  for (int index = 0; const withdraw::Item& item : items) {
    const bool isFirst = index == 0;
    auto& row = goContent->Child(index++).Need<UIFRBWithdrawCashItem>();
    row.Init(item, isFirst && FRBManagerServer::I().isOpenNewRewardFalse);
    row.toggle().SetOnQuietly(isFirst);
    if (isFirst) CheckRefreshWithdrawCashTip(item.amount);
  }
  goContent->SetActive(true);
  // Has to follow the loop: it reads the data of the selected row, which Init and the toggle have
  // only just set.
  RefreshCondition();
}

void UIFWithdrawCashRoot::RefreshCondition() {
  const std::optional<withdraw::Item> item = GetSelectWithDrawData();
  if (!item) return;
  const withdraw::FalseStanding standing = Standing();
  // One condition is explained at a time. Login days and level share goRuleRoot and its progress
  // bar; when nothing is left to meet, the panels and the heading are all hidden.
  const Condition next = withdraw::NextCondition(*item, standing);
  goRuleSpecial->SetActive(false);
  goRuleOne->SetActive(next == Condition::kBalance);
  goRuleRoot->SetActive(next == Condition::kLoginDays || next == Condition::kLevel);
  goRuleTwo->SetActive(next == Condition::kLoginDays);
  goRuleThree->SetActive(next == Condition::kLevel);
  txtWithdrawValue->object().SetActive(next != Condition::kNone);

  const std::string yuan = ShortYuanText(item->amount);
  txtWithdrawValue->text = fmt::format("{}元提现说明:", yuan);
  if (next == Condition::kBalance) {
    txtWithdrawTip->text = fmt::format("余额达到{}元即可提现", yuan);
  } else if (next == Condition::kLoginDays) {
    // The extra days are 0 unless test data is in use. With 2 days logged, 1 extra and 7 needed,
    // this reads "3/7".
    txtLoginDays->text = fmt::format(
        "{}/{}", AddCapped(item->alreadyLoginDays, standing.extraLoginDays), item->needLoginDays);
    txtRBNums->text.clear();
    ShowProgress(kLoginDaysProgress);
  } else if (next == Condition::kLevel) {
    txtLv->text = fmt::format("玩家等级达到{}级", item->needLevel);
    ShowProgress(kLevelProgress);
  }
}

void UIFWithdrawCashRoot::ShowProgress(float share) {
  // A share of 0.8 reads "80.00%" and fills the bar to 0.8.
  txtWithdrawPg->text = fmt::format("{:.2f}%", share * 100);
  imgPg->fillAmount = share;
}

void UIFWithdrawCashRoot::CheckRefreshWithdrawCashTip(int cents) {
  UIRBWithdrawCashTip::Retarget(false, cents);
}

UIFRBWithdrawCashItem* UIFWithdrawCashRoot::GetSelectItem() const {
  return dynamic_cast<UIFRBWithdrawCashItem*>(SelectedRow());
}

std::optional<withdraw::Item> UIFWithdrawCashRoot::GetSelectWithDrawData() const {
  const UIFRBWithdrawCashItem* row = GetSelectItem();
  // Hands out a copy, so the callers' item does not change if the rows are refilled meanwhile.
  // Empty when no row of this type is selected.
  return row ? std::optional(row->data) : std::nullopt;
}

void UIFWithdrawCashRoot::BtnWithdrawCash() {
  const std::optional<withdraw::Item> item = GetSelectWithDrawData();
  if (!item) return;
  const bool isCheapest = FRBManagerServer::I().IsMinimumWithdrawMoney(item->amount);
  // Set before CarryOut runs, and only for the cheapest item; otherwise selectValue keeps its
  // former value.
  if (isCheapest) RBCtrl::I().selectValue = static_cast<float>(item->amount);
  if (CarryOut(withdraw::JudgeItem(*item, isCheapest, Standing()), RBAdType::FRedBagWithdraw)) {
    return;
  }

  const auto tip = UIManager::Instance().GetWindow<UIRBWithdrawCashTip>();
  // The window is given its item, kind and coins before it opens.
  tip->withDrawData = *item;
  tip->isTrue = false;
  tip->coin = item->number;
  tip->Open();
}

void UIFWithdrawCashRoot::BtnAd() {
  // The video does not depend on a selection; without one it runs with the former selectValue.
  if (const std::optional<withdraw::Item> item = GetSelectWithDrawData()) {
    RBCtrl::I().selectValue = static_cast<float>(item->amount);
  }
  RBManager::I().ShowRBVideo(RBAdType::WithDraw_AdGain, window->offer(),
                             RBSDKWrapper::kPaysRedPacket, true);
}

void UIFWithdrawCashRoot::OnBtnClick(Object& button) {
  if (button.name == "btnWithdrawCash") {
    BtnWithdrawCash();
    PlayCashClick();
  } else if (button.name == "btnExtraWithdrawNext") {
    RBEventManager::Dispatcher(RBEvents::WithdDrawAlert_Close);
    PlayCashClick();
  }
}
