/*
 * Fills and runs the popups around the stage balance: progress, gain, lottery hint, level reward
 * and withdrawal hint. Each reads its figures from FRBManager or its arguments as it opens, and
 * does not follow later changes. The level reward is the one that grants coins, and it does so on
 * closing, unless its own video has started.
 */
#include "cash/packets/stage_popups.h"

#include "cash/common/money.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/stages/frb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/tween/tween.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/my_random.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kFillSeconds = 1, kGainSeconds = 1.7f;
constexpr Vec3 kGainFlyOffset{0, 100, 0}, kPassFlyOffset{0, 70, 0};
constexpr float kLeastEasing = 99.2f, kMostEasing = 99.95f;  // Percent.
constexpr int kCoinsShownForNone = 1000;

}  // namespace

void UIFRBContinuePlay::Open() {
  PopIn();
  const float balance = FRBManager::I().moneyTotal();
  txtGainTag->text = fmt::format("已获得<color=yellow>{:.2f}</color>元", balance);
  txtTargetTip->text = fmt::format("{:.0f}元", targetValue);
  imgPg->fillAmount = 0;
  // A balance of 30 against a target of 100 fills 0.3 of the bar. At or over the target it fills
  // whole, which also keeps a balance and target of 0 from being divided.
  tween::Fill(*imgPg, targetValue > balance ? balance / targetValue : 1, kFillSeconds);
}

void UIFRBContinuePlay::OnBtnClick(Object& button) {
  if (button.name == "btnOpen") Close();
}

void UIFRBGainRB::Open(int coins, bool isFullScreenAd) {
  mIsFullScreenAd_passLv = isFullScreenAd;
  PopIn();
  txtValue->text = fmt::format("恭喜获得奖励+{}元", ShortYuanText(coins / kCoinsPerFen));
  RBCtrl::I().FlyToBalance(object().Position() + kGainFlyOffset, spRB, E_FlyItemTag::FRB);
  // A second gain while the popup is up starts the 1.7 seconds afresh; the earlier routine would
  // close it too soon.
  StopRoutines();
  Start(CloseSoon());
}

Routine UIFRBGainRB::CloseSoon() {
  FRBManagerServer::I().ClearCoinChangeData();
  co_await Seconds(kGainSeconds);
  Close();
}

void UIFRBLuckTip::Open() {
  PopIn();
  // The percentage is drawn at random for each opening and is not worked out from play.
  txtDiffDesc->text = fmt::format("难度降低了<color=red>{:.2f}%</color>，预计仅需",
                                  DorvUtils::MyRandom::Range(kLeastEasing, kMostEasing));
  txtTime->text = std::to_string(FRBManager::I().GetExtraWithdrawNeedGameTimes().left);
}

void UIFRBLuckTip::OnBtnClick(Object& button) {
  if (button.name != "btnNext") return;
  PlayCashClick();
  Close();
}

void UIFRBPassLv::OnEnable() {
  WhileEnabled(
      RBEventManager::Subscribe(RBEvents::ADRB_PlayStart, *this, &UIFRBPassLv::OnVideoStart));
}

void UIFRBPassLv::Open() {
  offer_.Renew();
  PopIn();
  RBCtrl::DelayShowObject(*this, *goClose);
  coinsGain = FRBManager::I().GetPassLvCoins();
  // Only the text falls back to 1000 coins; Close passes on coinsGain itself.
  const int shown = coinsGain != 0 ? coinsGain : kCoinsShownForNone;
  txtGain->text = fmt::format("+{}元", ShortYuanText(shown / kCoinsPerFen));
}

void UIFRBPassLv::OnBtnClick(Object& button) {
  if (button.name == "btnClose") Close();
  if (button.name == "btnAd") RBManager::I().ShowVideo(RBAdType::FRedBag_PassLv, offer_);
}

// The event comes for other offers' videos too, so only an answer to this offer closes the popup,
// and without the coins.
void UIFRBPassLv::OnVideoStart() {
  if (RBManager::I().Answered().IsFor(offer_)) Close(true);
}

// Does nothing unless the popup is open, so a call after it has closed cannot grant the coins
// again.
void UIFRBPassLv::Close(bool isAd) {
  if (!IsOpen()) return;
  if (!isAd) {
    // Gives up a video asked for before, so that its late start is not taken for this offer's once
    // the coins are granted.
    offer_.Renew();
    FRBManager::I().CoinsDirty(coinsGain);
    RBCtrl::I().FlyToBalance(object().Position() + kPassFlyOffset, spFrb, E_FlyItemTag::FRB);
  }
  // Set on both ways out, and only when the popup has gone.
  PopOut([] { RBCtrl::I().passLvPopUpState = true; });
}

void UIFRBWithdrawTip::Open() {
  PopIn();
  txtCoin->text = fmt::format("{:.2f}", FRBManager::I().moneyTotal());
}

void UIFRBWithdrawTip::OnBtnClick(Object& button) {
  PlayCashClick();
  const bool withdraws = button.name == "btnWithdraw";
  if (withdraws || button.name == "btnClose") Close();
  UIManager& windows = UIManager::Instance();
  // A withdrawal window that is already open is left as it stands.
  if (withdraws && !windows.IsWindowOpen<UIRBWithdrawCash>()) {
    windows.GetWindow<UIRBWithdrawCash>()->Open(false);
  }
}
