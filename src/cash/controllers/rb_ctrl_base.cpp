// What the two controllers do alike.
#include "cash/apps/ui_rb_download_reward.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/gain/ui_rb_gain_red_bag.h"
#include "cash/login/login_alerts.h"
#include "cash/managers/rb_manager.h"
#include "cash/offers/red_bag_offers.h"
#include "engine/draw/image.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/my_random.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

namespace RBSDKWrapper {
namespace {

constexpr float kFlyRadiusMax = 200;
constexpr float kFlyTime = 1;

}  // namespace

// An override has to call this, as RBCtrl does, or the login, install and video events go unheard.
// FRBCtrl inherits it unchanged.
void RBCtrlBase::OnEnable() {
  using Bus = RBEventManager;
  WhileEnabled(Bus::Subscribe(RBEvents::Relogin_Trigger, *this, &RBCtrlBase::Relogin_Trigger));
  WhileEnabled(Bus::Subscribe(RBEvents::LoginExit_Trigger, *this, &RBCtrlBase::LoginExit_Trigger));
  WhileEnabled(Bus::Subscribe(RBEvents::InstallAppCheck, *this, &RBCtrlBase::InstallAppCheck));
  WhileEnabled(Bus::Subscribe(RBEvents::ADRBSucc, *this, &RBCtrlBase::ADShow_RedBag));
}

void RBCtrlBase::OnStart() {
  Pools();
  // The answer is passed on as an event, so windows can listen for it without knowing who made the
  // request.
  RBManager::I().FristRequestWithdrawData(
      [] { RBEventManager::Dispatcher(RBEvents::RequestWithDrawTaskState_Succ); });
}

// Made on first use, because a window may start before the controller does.
PoolFactory& RBCtrlBase::Pools() {
  // The empty optional marks that no pool exists yet, so the pool is made once, with one emitter
  // to start with. The cap is applied later, when Fly takes one.
  if (!poolFactory_) poolFactory_.emplace(object(), "Pool").CreatePool(style_.pool, 1);
  return *poolFactory_;
}

void RBCtrlBase::PutTarget(const std::string& poolName, Object& goTarget) {
  Pools().PutObject(goTarget, poolName);
}

void RBCtrlBase::Relogin_Trigger(const std::string& msg) {
  UIManager::Instance().GetWindow<UIReloginAlert>()->Open(msg);
}

void RBCtrlBase::LoginExit_Trigger() {
  UIManager::Instance().GetWindow<UILoginFailAlert>()->Open();
}

void RBCtrlBase::InstallAppCheck() {
  if (!RBManager::I().IsNeedInstallApk()) return;
  UIManager::Instance().GetWindow<UIRBDownloadReward>()->Open();
}

void RBCtrlBase::ADShow_RedBag() {
  if (!object().IsActiveInTree()) return;
  UIManager& windows = UIManager::Instance();
  // The window is told before any payment and whatever the request pays for; PaysRedPacket decides
  // only about PayVideo.
  if (windows.IsWindowOpen<UIRBPassLvRedBag>()) windows.GetWindow<UIRBPassLvRedBag>()->AdSucc();
  // Judged by the request answered, whatever has been asked for or decided since.
  const RBManager::VideoAsked asked = RBManager::I().Answered().asked;
  if (asked.PaysRedPacket()) PayVideo(asked.isTrueMode);
}

// A window that is on its way out has flown its coins already, so it opens afresh.
void RBCtrlBase::ShowGain(bool isTrue) {
  UIRBGainRedBag& window = *UIManager::Instance().GetWindow<UIRBGainRedBag>();
  // Open sets both counts back to zero, so a window that is already up is refreshed instead, and
  // its earlier gain stays in the sum.
  if (!window.IsOpen()) {
    window.Open(isTrue);
  } else if (isTrue) {
    window.RefreshTrueData();
  } else {
    window.RefreshFalseData();
  }
}

bool RBCtrlBase::Fly(Vec3 from, Vec3 to, Object& parent, const Sprite& sprite, SpawnType spawnType,
                     const char* landedEvent) {
  const Handle<Object> taken = Pools().GetObjectFromPool(style_.pool, style_.poolCap);
  if (!taken) return false;
  taken->SetParent(parent, false);
  taken->SetLocalPosition(Vec3(0));

  auto& emitter = taken->Need<UIRBFlyItem>();
  emitter.spawnType = spawnType;
  emitter.radiusMin = style_.radiusMin;
  emitter.radiusMax = kFlyRadiusMax;
  // Without a sprite the emitter keeps its own image. The search includes inactive objects because
  // the coin being cloned may be hidden.
  if (sprite) {
    Image& coin = *emitter.cloneObject->GetBelow<Image>(Object::Search::kInactiveToo);
    coin.sprite = sprite;
    coin.SetNativeSize();
  }

  // One is added so that `most` can itself be drawn: RBCtrl's 8 and 14 become Range(8, 15).
  const int count = MyRandom::Range(style_.fewest, style_.most + 1);
  // The counter is shared, so copies of the callback go on counting together. With 8 coins, the
  // first landing raises the event and the eighth destroys the emitter. The callback must be set
  // before Emit starts the coins.
  emitter.onActEnd = [taken, count, landedEvent, landed = std::make_shared<int>()](Object&) {
    if (++*landed == count) taken->Destroy();
    if (*landed == 1) RBEventManager::Dispatcher(landedEvent);
  };
  emitter.Emit(from, to, count, kFlyTime);
  return true;
}

}  // namespace RBSDKWrapper
