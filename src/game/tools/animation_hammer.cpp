/*
 * Plays one hammer blow as a timed routine that ends by destroying the hammer's own object.
 */
#include "game/tools/animation_hammer.h"

#include "engine/motion/particles.h"
#include "engine/tween/tween.h"
#include "ui/index/frame_animators.h"

namespace {

constexpr float kFlightSeconds = 0.3f, kImpactTime = 0.5f, kAftermathSeconds = 1;

}  // namespace

void AnimationHammer::Play(Vec3 target) {
  moveTarget = target;
  Start(Strike());
}

Routine AnimationHammer::Strike() {
  tween::Move(object(), moveTarget, kFlightSeconds);
  // Counted from the start of the flight, so the hammer rests at the target for 0.2 seconds first.
  co_await Seconds(kImpactTime);
  bombObj->SetActive(false);
  ani->Play();
  if (ParticleSystem* sparks = object().GetBelow<ParticleSystem>()) sparks->Play();
  co_await Seconds(kAftermathSeconds);
  object().Destroy();
}
