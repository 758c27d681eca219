// The two cash balances of the main screen, and the tips that float up from them on a gain.
#pragma once

#include <cstdint>
#include <string>

#include "cash/common/button_panel.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

class RBBhvParticle;
class Text;

class FlyTipBase : public Component {
 public:
  Handle<Text> txtInfo;

 protected:
  // `yuan` is shown for a gain; any other value is shown as it is.
  void Float(std::int64_t value, const std::string& yuan);

 private:
  void OnCreate() override { posInit_ = object().LocalPosition(); }

  Vec3 posInit_{0};
  Transient<Tween> rise_;
};

class UIFlyTipRoot : public FlyTipBase {
 public:
  void Fly(std::int64_t fen);
};

class UIFlyTipRootWithdraw : public FlyTipBase {
 public:
  void Fly(std::int64_t coins);
};

// Its button "btnWithdraw" opens the withdrawal window.
class BalanceWidget : public ButtonPanel {
 public:
  Handle<Text> txtWithdrawTip;
  Handle<UIFlyTipRoot> goFlyTipRoot;

  virtual void EffectGainRedBag(std::int64_t dirtyValue) = 0;
  void OnBtnClick(Object& button) override;

 protected:
  // Shows the rise since the last count, if there is one.
  void Count(std::int64_t coins);
  void ScaleUpWhenBothAreOpen();

 private:
  std::int64_t redbagNum_ = 0;
};

// The true red bag.
class RBInfoRoot : public BalanceWidget {
 public:
  Handle<Object> trsImgIcon;
  Handle<Text> txtRedBag;
  // Holds `txtWithdrawTip`.
  Handle<Object> goWithdrawTip;
  Handle<UIFlyTipRootWithdraw> goFlyTipRootWithdraw;

  // Writes the least amount that can be withdrawn.
  void Init();
  void RefreshRedBagNum();
  void EffectGainRedBag(std::int64_t dirtyValue) override;
  void RequestWithDrawTaskState_Succ();

 private:
  void OnEnable() override;
  void OnStart() override;
};

// The red packets that the server half counts.
class FRBInfoRoot : public BalanceWidget {
 public:
  Handle<Object> trsFRedBagRoot;
  Handle<Text> txtFRB;
  Handle<RBBhvParticle> goMoneyBomb;

  // Writes how much the first withdrawal item still needs.
  void Init();
  void InitUI() { Init(); }
  void RefreshRedBagNum();
  void EffectGainRedBag(std::int64_t dirtyValue) override;
  void RequestWithDrawTaskState_Succ() { ScaleUpWhenBothAreOpen(); }

 private:
  void OnEnable() override;
  void OnStart() override;
};
