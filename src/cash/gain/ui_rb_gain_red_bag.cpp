/*
 * Counts what videos have paid while the window is up, and sends it to the balances on closing.
 * Open clears both counts and calls the refresh for the half that paid. Later answers go straight
 * to the refresh methods, which add to the same counts and let the rolling texts climb to the new
 * sums. Close turns each positive count into a coin flight through RBCtrl, and after a true gain
 * it may open the invitation to a first withdrawal.
 */
#include "cash/gain/ui_rb_gain_red_bag.h"

#include <algorithm>

#include "cash/apps/ui_apk_load.h"
#include "cash/common/dot_target_clicked.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/gain/withdraw_invitations.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/packets/stage_popups.h"
#include "cash/stages/frb_manager.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/game_save.h"
#include "framework/settings/url_config.h"
#include "framework/tools/capped.h"
#include "sdk/ads/popup_adverts.h"
#include "sdk/keys/rb_events.h"
#include "ui/text/ui_roll_number.h"
#include "ui/windows/ui_manager.h"

using namespace RBSDKWrapper;

namespace {

constexpr float kBurstDelay = 0.5f, kButtonDelay = 1;
// The true coins start this far above the window's centre, and the false ones below it.
constexpr Vec3 kFlyOffset{0, 150, 0};
// Applies only when openSeverWithdraw is set; 30 fen is 0.30 yuan.
constexpr int kLeastServerWithdrawalFen = 30;

UIRollNumber& RollOf(const Text& text) { return text.object().Need<UIRollNumber>(); }

// A tier with no times left does not count, however low it is. With 40 fen, a used-up tier of 30
// and an open tier of 50, the result is false.
bool ReachesOpenTier(int fen) {
  return std::ranges::any_of(RBManager::I().GetWithDrawListDataTrue(), [fen](const auto& tier) {
    return tier.remainTimes > 0 && tier.curMoney <= fen;
  });
}

bool CanWithdraw(const RBManager& manager) {
  if (!manager.openSeverWithdraw) return ReachesOpenTier(manager.money());
  // Here the tiers' amounts and remaining times play no part: the list only has to be non-empty,
  // so 29 fen fails and 30 passes.
  return !manager.GetWithDrawListDataTrue().empty() && manager.money() >= kLeastServerWithdrawalFen;
}

}  // namespace

void UIRBGainRedBag::OnCreate() {
  RBPopup::OnCreate();
  BindMoneyButton(RBBtn->object(), DotTargetClickedType::RedBag_GainDouble, [this] { BtnAd(); });
}

void UIRBGainRedBag::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::RefreshAd, *this,
                                         &UIRBGainRedBag::RefreshCardAdNativeAd));
}

void UIRBGainRedBag::Open(bool isTrue) {
  Log("UIRBGainRedBag:Open +++++++++++++++++++++++++++++++++++++++++++++++");
  offer_.Renew();
  PlayCashSound(E_RBAudioType::gainRBSucc);
  PopIn();
  trsGain->SetActive(false);
  trsFGain->SetActive(false);
  videoTip->SetActive(false);
  // Ends an Unveil left from an earlier opening, which could otherwise show the bottom part too
  // early in this one.
  StopRoutines();
  Start(Unveil());

  // The counts must be cleared before the refresh below, because it adds to them.
  coinGain = coinFGain = 0;
  RollOf(*txtGain).ForceSetValue(0);
  RollOf(*txtFGain).ForceSetValue(0);
  isTrue ? RefreshTrueData() : RefreshFalseData();

  ShowDownloads();
  RBCtrl::I().ForceCardAdSoon();
  // Needed although RefreshTrueData does the same, since an opening for the false half never goes
  // through there.
  RBBtn->object().SetActive(RBManager::I().isShowDoubleAdReward());
}

Routine UIRBGainRedBag::Unveil() {
  trsGoBottom->SetActive(false);
  co_await Seconds(kBurstDelay);
  goPsRedBagBomb->Need<RBBhvParticle>().Play();
  // kButtonDelay is measured from the opening, so only the remaining half second is waited here.
  co_await Seconds(kButtonDelay - kBurstDelay);
  trsGoBottom->SetActive(true);
}

void UIRBGainRedBag::ShowDownloads() {
  const auto apps = URLConfig::I().isDLApkLoad ? RBManager::I().GetDLApkInfo() : std::nullopt;
  const bool hasApps = apps && !apps->data.empty();
  // The block is hidden alike when downloads are switched off, when there is no information and
  // when the list is empty.
  m_UIApkLoad->object().SetActive(hasApps);
  if (hasApps) m_UIApkLoad->Open(*apps);
}

void UIRBGainRedBag::RefreshTrueData() {
  const RBManager& manager = RBManager::I();
  RBBtn->object().SetActive(manager.isShowDoubleAdReward());
  // In the mode in which the video that paid was asked for.
  const bool isTrueMode = manager.Answered().asked.isTrueMode;
  trsGain->SetActive(isTrueMode);
  videoTip->SetActive(isTrueMode && !manager.rbVideoTips.empty());
  if (!isTrueMode) return;

  txtVideoTip->text = manager.rbVideoTips;
  const auto& change = manager.coinsChangeData;
  // The tag is judged by the whole balance after the payment, not by the gain on show.
  goWithdrawTag->SetActive(change && ReachesOpenTier(change->totalAmount));
  if (!change) return;
  // Adds rather than replaces: a gain of 20 followed by one of 30 rolls the text on to 50, shown
  // as money or as plain coins depending on openSeverWithdraw.
  CountUp(coinGain, change->number);
  RollOf(*txtGain).set_targetValue(manager.openSeverWithdraw
                                       ? FRBManager::SwitchCoinsToMoney(coinGain)
                                       : static_cast<float>(coinGain));
}

void UIRBGainRedBag::RefreshFalseData() {
  const FRBManagerServer& server = FRBManagerServer::I();
  if (server.isOpen && server.IsGainRedPacketReward()) {
    CountUp(coinFGain, server.coinChangeData->number);
    RollOf(*txtFGain).set_targetValue(FRBManager::SwitchCoinsToMoney(coinFGain));
  }
  // Judged by the sum, so an earlier packet stays on show when the latest answer brought none.
  trsFGain->SetActive(coinFGain > 0);
}

// Call it once for an answer: a repeat with the same data counts the same gain again.
void UIRBGainRedBag::RefreshData() {
  RefreshTrueData();
  RefreshFalseData();
}

void UIRBGainRedBag::BtnAd() {
  // The next video pays for the blocks on show: both, or coins alone. With the true block hidden
  // it pays a red packet, even if the false block is hidden too.
  int pays = kPaysRedPacket;
  if (trsGain->IsActive()) pays = trsFGain->IsActive() ? kPaysBoth : kPaysCoins;
  RBManager::I().ShowRBVideo(RBEvents::RedBagGain_Double, offer_, pays, true);
}

void UIRBGainRedBag::OnBtnClick(Object& button) {
  if (button.name == "btnGain") Close();
  PlayCashClick();
}

void UIRBGainRedBag::Close() {
  // Keeps a second call during the way out from flying the same coins twice.
  if (!IsOpen()) return;
  PopOut();
  RBManager::I().CloseHbNativeAd();

  // Only the true mode's videos count coins.
  if (coinGain > 0) {
    RBCtrl::I().FlyToBalance(object().Position() + kFlyOffset, spRB, E_FlyItemTag::RB);
    FirstWithdrawTip();
  }
  if (FRBManagerServer::I().isOpen && coinFGain > 0) {
    RBCtrl::I().FlyToBalance(object().Position() - kFlyOffset, spFRB, E_FlyItemTag::FRB);
    // The packet is cleared only once its coins have been sent off.
    FRBManagerServer::I().ClearCoinChangeData();
  }
}

void UIRBGainRedBag::FirstWithdrawTip() {
  // A reference into the saved data, so setting it changes the record that Save writes. It is set
  // only after the other conditions hold, so a balance that is still too low does not use up the
  // one invitation.
  bool& wasShown = GameSave::Data().isFirstWithdrawTip;
  if (wasShown || RBManager::I().isTxPage || !CanWithdraw(RBManager::I())) return;
  wasShown = true;
  GameSave::Save();
  UIManager::Instance().OpenWindow<UIRBFirstWithdrawTip>()->Open();
}

void UIRBGainRedBag::CheckShowFRBFristWithdraw() {
  if (RBManager::I().isOpen) return;
  std::optional<int> target;
  for (const auto& tier : RBManager::I().GetWithDrawListData()) {
    // The last allowed false tier wins, as each match overwrites the one before: totals of 3 and
    // then 5 leave 5 to be tested.
    if (tier.itemType == kFalseTier && tier.status == kTierAllowed) target = tier.totalCount;
  }
  if (!target || !FRBManager::I().HasEarnedSpecialWithdrawal(*target)) return;
  UIManager& windows = UIManager::Instance();
  if (!windows.IsWindowOpen<UIFRBWithdrawTip>()) windows.GetWindow<UIFRBWithdrawTip>()->Open();
}

void UIRBGainRedBag::RefreshCardAdNativeAd() { RBManager::I().ShowHbNativeAd(kNativeAdMarginDp); }
