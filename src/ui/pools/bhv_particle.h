// Particle effects that clear themselves away when they have played.
#pragma once

#include <string>

#include "engine/core/component.h"

class ParticleSystem;

// What becomes of the effect: it is hidden, returned to a pool or destroyed.
enum class E_ParticleType { Visible, Pool, Destroy };

// Plays the particle system on its own object once. A subclass says where its pools are.
class OneShotParticle : public Component {
 public:
  E_ParticleType particleType = E_ParticleType::Pool;
  float delayPlayTime = 0;

  // With the type Pool, a name that no pool has ends with the effect destroyed.
  void Play(std::string poolName = "");

 private:
  virtual void ReturnToPool(const std::string& poolName) = 0;

  void OnCreate() override;
  Routine PlayOnce();

  float mParticleMaxTime = 0;
  std::string mPoolName;
};

// Returns to a pool of the EasyPoolMgr.
class BhvParticle : public OneShotParticle {
 private:
  void ReturnToPool(const std::string& poolName) override;
};

// Returns its object to the pool that it stands under when its particle system stops.
class BhvParticlesCtrl : public Component {
 private:
  void OnCreate() override;
  void Recycle();
};

// Destroys its object when `ps` stops.
class particalEffectCallBack : public Component {
 public:
  Handle<ParticleSystem> ps;

 private:
  void OnStart() override;
};
