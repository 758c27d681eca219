// The cash screens' own burst and coin fly, which lean on the cash controller.
#pragma once

#include "ui/fly/fly_item.h"
#include "ui/pools/bhv_particle.h"

using E_RBParticleType = E_ParticleType;

// Returns to a pool of the RBCtrl.
class RBBhvParticle : public OneShotParticle {
 private:
  void ReturnToPool(const std::string& poolName) override;
};

// Its copies are scaled to the game's canvas.
class UIRBFlyItem : public UIFlyItem {
 private:
  void OnCreate() override;
  Vec3 CopyScale() const override;

  Vec3 originScale_{1};
};
