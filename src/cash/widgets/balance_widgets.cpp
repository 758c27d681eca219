/*
 * Shows the two balances and turns a rise into a floating tip. While a widget is enabled, a
 * refresh event makes it read its manager and pass the coins to Count, which compares them with
 * the last count and calls the widget's own EffectGainRedBag on a rise. That picks the tip for the
 * unit at hand, fen or coins, and Float animates it. OnStart refreshes once by itself, without
 * waiting for an event.
 */
#include "cash/widgets/balance_widgets.h"

#include <algorithm>

#include "cash/common/money.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "engine/draw/text.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

namespace {

using Bus = RBEventManager;

constexpr float kTipStandTime = 0.15f, kTipRiseTime = 0.7f, kTipLingerTime = 0.2f;
constexpr float kTipRise = 40;

}  // namespace

// --- The gain tips

void FlyTipBase::Float(std::int64_t value, const std::string& yuan) {
  Object& tip = object();
  tip.SetActive(true);
  txtInfo->text = value > 0 ? fmt::format("+{0}元", yuan) : std::to_string(value);
  // Back to the start, or tips in quick succession would climb higher each time. An earlier run
  // left going would also hide the new tip at its own end.
  tip.SetLocalPosition(posInit_);
  rise_.Kill();
  // The target is worked out here from the current position, so the reset above must come first.
  // From y = 100 the tip rises to 140 and is hidden after 0.15 + 0.7 + 0.2 = 1.05 seconds.
  rise_ = Sequence(tip)
              .AppendInterval(kTipStandTime)
              .Append(tween::MoveY(tip, tip.Position().y + kTipRise, kTipRiseTime))
              .AppendInterval(kTipLingerTime)
              .OnComplete([&tip] { tip.SetActive(false); });
}

void UIFlyTipRoot::Fly(std::int64_t fen) { Float(fen, YuanText(fen)); }

void UIFlyTipRootWithdraw::Fly(std::int64_t coins) {
  // The sign is judged on the undivided coins, so a gain of less than one fen still gets the plus
  // form.
  Float(coins, ShortYuanText(coins / kCoinsPerFen));
}

// --- Both balances

void BalanceWidget::OnBtnClick(Object& button) {
  if (button.name != "btnWithdraw") return;
  UIManager::Instance().GetWindow<UIRBWithdrawCash>()->Open(false);
}

void BalanceWidget::Count(std::int64_t coins) {
  // A fall is stored without an effect, and later rises are measured from it: 500, 300, 350 shows
  // a gain of 50.
  if (coins > redbagNum_) EffectGainRedBag(coins - redbagNum_);
  redbagNum_ = coins;
}

void BalanceWidget::ScaleUpWhenBothAreOpen() {
  if (FRBManagerServer::I().isOpen && RBManager::I().isOpen) object().SetScale(1);
}

// --- The true balance

void RBInfoRoot::OnEnable() {
  WhileEnabled(Bus::Subscribe(RBEvents::RB_Refresh, *this, &RBInfoRoot::RefreshRedBagNum));
  WhileEnabled(Bus::Subscribe(RBEvents::RequestWithDrawTaskState_Succ, *this,
                              &RBInfoRoot::RequestWithDrawTaskState_Succ));
}

void RBInfoRoot::OnStart() {
  RBCtrl::I().trsRedBagRoot = trsImgIcon;
  goWithdrawTip->SetActive(false);
  RefreshRedBagNum();
}

void RBInfoRoot::Init() {
  const auto tiers = RBManager::I().GetWithDrawListDataTrue();
  // Without tiers the old text stays. The first tier is taken as the least, so the text relies on
  // the list's order.
  if (tiers.empty()) return;
  txtWithdrawTip->text =
      fmt::format("满<color=red>{0}</color>元即可提现", YuanText(tiers.front().curMoney));
}

void RBInfoRoot::RefreshRedBagNum() {
  Log("RBInfoRoot:RefreshRedBagNum++++++++++++++++++++++++++++++");
  const RBManager& manager = RBManager::I();
  Count(manager.coins());
  const int hundredths = manager.openSeverWithdraw ? manager.coins() : manager.money();
  txtRedBag->text = fmt::format("{0}元", ShortYuanText(hundredths));
}

void RBInfoRoot::EffectGainRedBag(std::int64_t dirtyValue) {
  // With openSeverWithdraw on, coins() is already in fen, as in RefreshRedBagNum, so the rise goes
  // to the tip that takes fen.
  if (RBManager::I().openSeverWithdraw) {
    goFlyTipRoot->Fly(dirtyValue);
  } else {
    goFlyTipRootWithdraw->Fly(dirtyValue);
  }
}

void RBInfoRoot::RequestWithDrawTaskState_Succ() {
  if (RBManager::I().IsWhite()) return;
  object().SetActive(true);
  ScaleUpWhenBothAreOpen();
  Init();
}

// --- The false balance

void FRBInfoRoot::OnEnable() {
  WhileEnabled(Bus::Subscribe(RBEvents::FRB_Refresh, *this, &FRBInfoRoot::RefreshRedBagNum));
  WhileEnabled(Bus::Subscribe(RBEvents::RequestWithDrawTaskState_Succ, *this,
                              &FRBInfoRoot::RequestWithDrawTaskState_Succ));
  WhileEnabled(Bus::Subscribe(RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty, *this,
                              &FRBInfoRoot::InitUI));
}

void FRBInfoRoot::OnStart() {
  RBCtrl::I().trsFRedBagRoot = trsFRedBagRoot;
  RefreshRedBagNum();
}

void FRBInfoRoot::Init() {
  const FRBManagerServer& server = FRBManagerServer::I();
  const auto& items = server.withDrawMissionData.amountList;
  if (items.empty()) return;
  const int goal = items.front().amount;
  // In fen, and never below 0: a goal of 3000 with 2950 earned leaves 50, and with 3100 earned
  // leaves 0.
  const auto missing = std::max<std::int64_t>(goal - server.moneyTotal(), 0);
  txtWithdrawTip->text = fmt::format("再赚<color=red>{0}</color>元，可提现<color=red>{1}</color>元",
                                     YuanText(missing), ShortYuanText(goal));
}

void FRBInfoRoot::RefreshRedBagNum() {
  const FRBManagerServer& server = FRBManagerServer::I();
  Count(server.coinsTotal());
  txtFRB->text = fmt::format("{0}元", YuanText(server.moneyTotal()));
  Init();
}

void FRBInfoRoot::EffectGainRedBag(std::int64_t dirtyValue) {
  goMoneyBomb->Play();
  // The balance is counted in coins but this tip takes fen.
  goFlyTipRoot->Fly(dirtyValue / kCoinsPerFen);
}
