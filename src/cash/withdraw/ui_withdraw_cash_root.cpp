/*
 * Shows the balance, the shares of it that the level steps allow, and how far the player is from
 * the selected step. A step is known by its toggle's object name: StepName makes it and StepOf
 * reads it back, both when a toggle changes and when the withdraw button is pressed. The press is
 * judged by withdraw::JudgeRateStep and passed to CarryOut. The rate rule popup has no part in
 * this and just explains.
 */
#include "cash/withdraw/ui_withdraw_cash_root.h"

#include <fmt/core.h>

#include <algorithm>

#include "cash/common/money.h"
#include "cash/common/rb_audio_type.h"
#include "cash/common/window_steps.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/rb_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "sdk/keys/rb_ad_type.h"
#include "ui/text/ui_roll_number.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

using withdraw::kRateSteps;

namespace {

std::optional<int> StepOf(const Object& toggle) {
  for (int step = 0; step < std::ssize(kRateSteps); ++step) {
    if (toggle.name == UIWithdrawCashRoot::StepName(step)) return step;
  }
  // No step has this name; callers then do nothing.
  return std::nullopt;
}

// The 64-bit fen keeps the product from overflowing, and the division rounds down: 50% of 333 fen
// is 16650 / 100 = 166 fen.
std::string ShareText(std::int64_t fen, int percent) {
  return YuanText(fen * percent / 100) + "元";
}

}  // namespace

UIWithdrawCashRoot::UIWithdrawCashRoot() { Accept("OnToggle", &UIWithdrawCashRoot::OnToggle); }

std::string UIWithdrawCashRoot::StepName(int step) {
  return fmt::format("UIWithdrawCashItem{}", step);
}

void UIWithdrawCashRoot::OnStart() {
  RBCtrl::I().trsRBRoot_WithdrawLayer = trsRedBag;
  UIManager::AddToggleListener(object());
  RefreshSelectPg(0);
}

void UIWithdrawCashRoot::Open(bool isOpen) {
  // Set first, because RefreshBalance returns early while the panel is inactive; on closing it
  // therefore does nothing.
  object().SetActive(isOpen);
  RefreshAdButton();
  // The balance is known before the service answers.
  RefreshBalance();
}

void UIWithdrawCashRoot::RefreshBalance() {
  if (!object().IsActive()) return;
  goBalanceRoot->SetActive(true);
  RefreshAdButton();

  const int level = RBManager::I().roleLv();
  txtRoleLv->text = fmt::format("LV.{}", level);
  txtTip->text =
      fmt::format("用户等级{}级，{}%可全部提现至微信", level, withdraw::RateAtLevel(level));

  const int fen = RBManager::I().coins() / kCoinsPerFen;
  rnBalanceCoin->set_targetValue(static_cast<float>(fen));
  txtMoney->text = YuanText(fen) + "元";
  txtMoney1->text = ShareText(fen, kRateSteps[1].rateLimit);
  txtMoney2->text = ShareText(fen, kRateSteps[2].rateLimit);
  txtMoney3->text = ShareText(fen, kRateSteps[3].rateLimit);
}

void UIWithdrawCashRoot::RefreshSelectPg(int index) {
  // Step 0 has no details, so OnStart hides them by passing 0.
  goExtraWithdrawItemRoot->SetActive(index != 0);
  if (index == 0) return;
  // The at call throws on an index outside kRateSteps; StepOf returns only indices within it.
  const auto [limit, rate] = kRateSteps.at(static_cast<size_t>(index));
  const int level = RBManager::I().roleLv();
  txtRoleLvLimit->text = std::to_string(limit);
  txtRate->text = fmt::format("{}%", rate);
  // Level 6 against a limit of 10 fills 0.6 of the bar; level 12 is capped at 1, though the text
  // below still reads 12/10.
  imgBar->fillAmount = std::min(static_cast<float>(level) / static_cast<float>(limit), 1.0f);
  txtRatePg->text = fmt::format("{}/{}", level, limit);
}

void UIWithdrawCashRoot::BtnWithdrawCash() {
  const WithdrawRow* row = SelectedRow();
  const std::optional<int> step = row ? StepOf(row->object()) : std::nullopt;
  if (!step) return;
  const RBManager& manager = RBManager::I();
  CarryOut(withdraw::JudgeRateStep(*step, manager.coins(), manager.GetMinTxAmount()),
           RBAdType::RedBagWithdraw);
}

void UIWithdrawCashRoot::OnBtnClick(Object& button) {
  if (button.name == "btnAd") {
    BtnAd();
  } else if (button.name == "btnWithdrawCash") {
    BtnWithdrawCash();
  } else if (button.name == "btnWithdrawRule") {
    UIManager::Instance().GetWindow<UIWithdrawRateRule>()->Open();
  }
  PlayCashClick();
}

void UIWithdrawCashRoot::OnToggle(Toggle& toggle) {
  if (const std::optional<int> step = StepOf(toggle.object())) RefreshSelectPg(*step);
}

void UIWithdrawRateRule::Open() { PopInFront(object()); }

void UIWithdrawRateRule::Close() { object().Need<UIPopAnimate>().PopEnd(); }

void UIWithdrawRateRule::OnBtnClick(Object& button) {
  if (button.name == "btnClose") Close();
  PlayCashClick();
}
