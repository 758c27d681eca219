/*
 * Turns events from the managers into windows, sounds and coin flights for the two balances. Each
 * controller puts itself in a global handle when it is created, and I() reads that handle. A
 * watched video arrives through the base class, which calls PayVideo with the mode the video was
 * asked for. RBCtrl then either asks the server half for a packet, whose arrival comes back as a
 * separate event, or shows the gain window at once. Its update also runs the pause between card
 * adverts and the periodic save checks.
 */
#include "cash/controllers/rb_ctrl.h"

#include <algorithm>

#include "cash/common/cash_toast.h"
#include "cash/common/money.h"
#include "cash/common/window_steps.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/packets/stage_popups.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "cash/widgets/ui_ad_loading_tip.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/time_record.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

namespace RBSDKWrapper {
namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kCardAdDelay = 1;

UIAdLoadingTip& LoadingTip() { return *UIManager::Instance().GetWindow<UIAdLoadingTip>(); }

// Takes a handle rather than a reference, because the target may be gone by the time the wait
// ends; the test after the wait covers that.
Routine FadeInLater(Handle<Object> target, float delay) {
  co_await Seconds(delay);
  if (target) FadeIn(*target, kFadeInTime);
}

}  // namespace

// --- RBCtrl

RBCtrl::RBCtrl()
    : RBCtrlBase({.pool = "uiRBFlyItem", .poolCap = 5, .radiusMin = 50, .fewest = 8, .most = 14}) {}

RBCtrl& RBCtrl::I() { return *Global<Handle<RBCtrl>>(); }
RBCtrl* RBCtrl::Find() { return Global<Handle<RBCtrl>>().get(); }

void RBCtrl::OnCreate() {
  Global<Handle<RBCtrl>>() = *this;
  RBManager::I().ToF();
  RBManager::I().RefreshDensityCfg();
}

void RBCtrl::OnEnable() {
  RBCtrlBase::OnEnable();
  using Bus = RBEventManager;
  WhileEnabled(Bus::Subscribe(RBEvents::AdLoadingState, *this, &RBCtrl::AdLoadingState));
  WhileEnabled(Bus::Subscribe(RBEvents::ADRB_PlayStart, *this, &RBCtrl::ADRB_PlayStart));
  WhileEnabled(Bus::Subscribe(RBEvents::FRBServer_RedPackerReward_Ad_Show, *this,
                              &RBCtrl::FRBServerReward_Gain));
}

void RBCtrl::OnStart() {
  RBManager::I().RefreshIBUState();
  RBCtrlBase::OnStart();
  RBManager::I().AnnounceUnheard();
}

void RBCtrl::OnUpdate() {
  if (!isCardAdEnable) {
    // Time is counted only while the flag is clear. Reaching zero sets the flag and refills the
    // interval, so the next clearing starts from the full 90 seconds again.
    cardAdInterval_ -= FrameTime();
    isCardAdEnable = cardAdInterval_ <= 0;
    if (isCardAdEnable) cardAdInterval_ = kCardAdPause;
  }
  TimeRecord::I().CheckSave();
  FRBDataManager::I().CheckSave();
}

void RBCtrl::PayVideo(bool isTrueMode) {
  FRBManagerServer& server = FRBManagerServer::I();
  if (!isTrueMode) {
    // The false mode shows nothing yet: the window opens only when
    // FRBServer_RedPackerReward_Ad_Show reaches FRBServerReward_Gain. The state is set before the
    // request so that it is in place for the answer.
    server.rewardState = E_FRBServerState::Ad;
    server.GetRedPacketReward();
    return;
  }
  const auto& paid = RBManager::I().coinsChangeData;
  // Missing coin data opens the window just as a positive amount does. An amount of exactly zero
  // gives the toast, but only if the server half has no packet either.
  if (!paid || paid->number > 0) {
    ShowGain(true);
  } else if (paid->number == 0 && !server.IsGainRedPacketReward()) {
    CashToast(kCashQueuedText);
  }
}

void RBCtrl::AdLoadingState(bool isOpen) {
  if (isOpen) {
    LoadingTip().Open();
  } else {
    LoadingTip().Close();
  }
}

void RBCtrl::set_rbConstOpenInterval(int value) {
  // The cap is kept at zero or above, since std::clamp needs its upper bound to be no less than
  // its lower one.
  const int cap = std::max(RBManager::I().GetDensityCfgByType(RBManager::E_DensityType::OpenRB), 0);
  mRBConstrOpenInterval_ = std::clamp(value, 0, cap);
  // A cap of zero counts as full and avoids the division. With a cap of 5, a value of 2 gives 0.4,
  // and a value of 7 is stored as 5 and gives 1.
  rbConstOpenIntervalPg =
      cap == 0 ? 1 : static_cast<float>(mRBConstrOpenInterval_) / static_cast<float>(cap);
  RBEventManager::Dispatcher(RBEvents::RBConstOpenRBPg_Dirty);
}

void RBCtrl::FlyItem(Vec3 posBegin, Vec3 posEnd, Object& parent, const Sprite& sprite,
                     SpawnType spawnType, E_FlyItemTag flyTag) {
  const char* refresh = flyTag == E_FlyItemTag::RB ? RBEvents::RB_Refresh : RBEvents::FRB_Refresh;
  // The sound depends on the pool having given an emitter; the refresh event comes later, when the
  // first coin lands.
  if (Fly(posBegin, posEnd, parent, sprite, spawnType, refresh)) {
    AudioManager::Instance().Play(E_AudioType::CoinFly, 1, true);
  }
}

void RBCtrl::FlyToBalance(Vec3 posBegin, const Sprite& sprite, E_FlyItemTag flyTag) {
  const bool isTrue = flyTag == E_FlyItemTag::RB;
  Handle<Object> balance = isTrue ? trsRBRoot_WithdrawLayer : trsFRBRoot_WithdrawLayer;
  // A registered withdrawal balance still loses to the main screen's when it, or anything above
  // it, is inactive.
  if (!balance || !balance->IsActiveInTree()) balance = isTrue ? trsRedBagRoot : trsFRedBagRoot;
  // With no balance registered the coins land where they start, so the refresh event is still
  // raised. trsEffectRoot has no such fallback and must be set.
  FlyItem(posBegin, balance ? balance->Position() : posBegin, *trsEffectRoot, sprite,
          SpawnType::Explode, flyTag);
}

void RBCtrl::DelayShowObject(Component& component, Object& target, float dt) {
  target.SetActive(false);
  component.Start(FadeInLater(target, dt));
}

void RBCtrl::ForceCardAdSoon() { Start(RBManager::I().ShowCardAd(kCardAdDelay, true)); }

void RBCtrl::ShowContinuePlayAlert() {
  // Zero means that no tier has been chosen. The first configured tier is then stored as the
  // choice, so later calls reuse it. The popup takes yuan, so 50 fen becomes 0.5.
  if (selectValue == 0) {
    selectValue = static_cast<float>(FRBManager::I().fRBWithDrawListConfig.at(0).curMoney);
  }
  UIFRBContinuePlay& popup = *UIManager::Instance().GetWindow<UIFRBContinuePlay>();
  popup.targetValue = selectValue / kFenPerYuan;
  popup.Open();
}

// --- FRBCtrl

FRBCtrl::FRBCtrl()
    : RBCtrlBase({.pool = "uiFRBFlyItem", .poolCap = 1, .radiusMin = 80, .fewest = 6, .most = 9}) {}

FRBCtrl& FRBCtrl::I() { return *Global<Handle<FRBCtrl>>(); }

void FRBCtrl::OnCreate() { Global<Handle<FRBCtrl>>() = *this; }

void FRBCtrl::PayVideo(bool /*isTrueMode*/) {
  const FRBManagerServer& server = FRBManagerServer::I();
  // The mode is ignored: what counts is that the server half is open and already holds a packet.
  if (server.isOpen && server.IsGainRedPacketReward()) ShowGain(false);
}

void FRBCtrl::FlyItem(Vec3 posBegin, Vec3 posEnd, Object& parent, const Sprite& sprite,
                      SpawnType spawnType) {
  Fly(posBegin, posEnd, parent, sprite, spawnType, RBEvents::RB_Refresh);
}

void FRBCtrl::AdLoadingState() { LoadingTip().Close(); }

}  // namespace RBSDKWrapper
