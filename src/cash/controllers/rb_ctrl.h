// The cash economy's component in scene "Game", and its older twin. They turn the managers' events
// into windows and fly coins to the balances.
#pragma once

#include <optional>
#include <string>

#include "cash/common/rb_effects.h"
#include "engine/draw/sprite.h"
#include "ui/pools/pool_factory.h"

class Canvas;

namespace RBSDKWrapper {

// Which balance a coin fly refreshes: the true or the false one.
enum class E_FlyItemTag { RB, FRB };

class RBCtrlBase : public Component {
 public:
  using SpawnType = UIRBFlyItem::SpawnType;

  // The true balance on the main screen and in the withdrawal window, which each register theirs.
  Handle<Object> trsRedBagRoot, trsRBRoot_WithdrawLayer;
  // The red-bag button's burst.
  Handle<Object> trsOpenRBBtn;
  bool passLvPopUpRedBagState = false, passLvPopUpState = false;

  void PutTarget(const std::string& poolName, Object& goTarget);

  void Relogin_Trigger(const std::string& msg);
  void LoginExit_Trigger();
  void InstallAppCheck();
  // A video was watched to its end.
  void ADShow_RedBag();

 protected:
  struct FlyStyle {
    const char* pool;
    int poolCap;
    float radiusMin;
    int fewest, most;
  };

  explicit RBCtrlBase(const FlyStyle& style) : style_(style) {}

  void OnEnable() override;
  void OnStart() override;

  // Raises `landedEvent` when the first coin lands. False when the pool has no emitter to give.
  bool Fly(Vec3 from, Vec3 to, Object& parent, const Sprite& sprite, SpawnType spawnType,
           const char* landedEvent);
  // Opens the gain window, or adds to what it shows.
  static void ShowGain(bool isTrue);

 private:
  // A video asked for in the true mode, or in the false one.
  virtual void PayVideo(bool isTrueMode) = 0;

  PoolFactory& Pools();

  FlyStyle style_;
  std::optional<PoolFactory> poolFactory_;
};

class RBCtrl : public RBCtrlBase {
 public:
  // Seconds between two card adverts that are not forced.
  static constexpr float kCardAdPause = 90;

  // The false balance, in the same two places.
  Handle<Object> trsFRedBagRoot, trsFRBRoot_WithdrawLayer;
  // Above the windows.
  Handle<Object> trsEffectRoot;
  // The main screen sets it.
  Handle<Canvas> canvasGame;
  // Clearing it starts the pause.
  bool isCardAdEnable = true;
  // The tier that the player is saving for, in fen.
  float selectValue = 0;
  // How near the red-bag button's next packet is, from 0 to 1.
  float rbConstOpenIntervalPg = 0;

  RBCtrl();

  // Raises an error when the scene has none.
  static RBCtrl& I();
  // Null then.
  static RBCtrl* Find();

  int rbConstOpenInterval() const { return mRBConstrOpenInterval_; }
  void set_rbConstOpenInterval(int value);

  void FlyItem(Vec3 posBegin, Vec3 posEnd, Object& parent, const Sprite& sprite = {},
               SpawnType spawnType = SpawnType::Explode, E_FlyItemTag flyTag = E_FlyItemTag::RB);
  // The usual fly: to the withdrawal window's balance while that shows, else to the main screen's.
  void FlyToBalance(Vec3 posBegin, const Sprite& sprite, E_FlyItemTag flyTag);

  // Hides `target`, and fades it in after `dt` seconds unless `component` is deactivated first.
  static void DelayShowObject(Component& component, Object& target, float dt = 1);
  // A card advert a second from now, whatever the pause.
  void ForceCardAdSoon();
  void ShowContinuePlayAlert();
  void RefreshRBGainRedBag() {}

  void AdLoadingState(bool isOpen);
  void ADRB_PlayStart() {}
  void FRBServerReward_Gain() { ShowGain(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void PayVideo(bool isTrueMode) override;

  float cardAdInterval_ = kCardAdPause;
  int mRBConstrOpenInterval_ = 0;
};

// Pays only the server half's red packets, and saves nothing.
class FRBCtrl : public RBCtrlBase {
 public:
  FRBCtrl();

  static FRBCtrl& I();

  void FlyItem(Vec3 posBegin, Vec3 posEnd, Object& parent, const Sprite& sprite = {},
               SpawnType spawnType = SpawnType::Explode);
  // Closes the overlay.
  void AdLoadingState();

 private:
  void OnCreate() override;
  void PayVideo(bool isTrueMode) override;
};

}  // namespace RBSDKWrapper

using RBSDKWrapper::E_FlyItemTag;
using RBSDKWrapper::FRBCtrl;
using RBSDKWrapper::RBCtrl;
