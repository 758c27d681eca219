/*
 * Plays particle effects and clears them away, by a timer or by a stop event. OneShotParticle
 * measures the longest lifetime when it is created; Play then waits for the delay, starts the
 * system and waits that time before it disposes of the object. The other components rely on
 * onStopped instead.
 */
#include "ui/pools/bhv_particle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/particles.h"
#include "ui/pools/bhv_easy_pool.h"
#include "ui/pools/easy_pool_mgr.h"

void OneShotParticle::OnCreate() {
  mParticleMaxTime = 0;
  for (const ParticleSystem* system : object().GetAllBelow<ParticleSystem>()) {
    // Skipped systems add nothing to the wait; if all are skipped it stays 0.
    if (!system->emits || system->lifetimeFollowsCurve) continue;
    mParticleMaxTime = std::max({mParticleMaxTime, system->lifetime.min, system->lifetime.max});
  }
}

void OneShotParticle::Play(std::string poolName) {
  mPoolName = std::move(poolName);
  // An effect that was hidden or pooled after its last run is inactive until this call.
  object().SetActive(true);
  Start(PlayOnce());
}

Routine OneShotParticle::PlayOnce() {
  co_await Seconds(delayPlayTime);
  object().Need<ParticleSystem>().Play();
  co_await Seconds(mParticleMaxTime);
  switch (particleType) {
    case E_ParticleType::Visible:
      object().SetActive(false);
      break;
    case E_ParticleType::Pool:
      ReturnToPool(mPoolName);
      break;
    case E_ParticleType::Destroy:
      object().Destroy();
      break;
  }
}

void BhvParticle::ReturnToPool(const std::string& poolName) {
  EasyPoolMgr::I().PutTarget(poolName, object());
}

void BhvParticlesCtrl::OnCreate() {
  ParticleSystem& particle = object().Need<ParticleSystem>();
  // A looping system would not stop by itself, and Recycle hangs on that stop.
  particle.loops = false;
  particle.onStopped.Add(*this, [this] { Recycle(); });
}

void BhvParticlesCtrl::Recycle() {
  if (auto* pool = object().GetAbove<BhvEasyPool>()) {
    pool->Put(object());
  } else {
    Log("粒子位于对象池节点内，才能自动回收{}", object().name);
  }
}

void particalEffectCallBack::OnStart() {
  ps->onStopped.Add(*this, [this] { object().Destroy(); });
}
