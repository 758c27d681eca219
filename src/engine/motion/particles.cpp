/*
 * Emits particles and draws them from what was fixed at their birth. Play resets the clock and
 * emits at once; after that OnAnimate moves the clock, drops the particles that have lived out and
 * lets Emit add those that fell due. Paint works out place, size and fading from the clock and the
 * time of birth, so nothing is updated per particle. Play, Stop and Clear also reach the active
 * systems below, and onStopped waits for those too.
 */
#include "engine/motion/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/platform/random.h"

namespace {

constexpr float kShortestLoop = 0.01f;
constexpr float kFaintestDrag = 0.01f;

float Pick(Spread spread) {
  return std::lerp(spread.min, spread.max, Random::Shared().Range(0.0f, 1.0f));
}

template <class Visit>
void VisitSystemsBelow(const Object& object, const Visit& visit) {
  for (const Object& child : object.ChildView()) {
    // An inactive child hides its whole branch, so systems under it are neither started nor waited
    // for.
    if (!child.IsActiveInTree()) continue;
    if (auto* system = child.Get<ParticleSystem>()) visit(*system);
    VisitSystemsBelow(child, visit);
  }
}

// How far a particle has come. Worked out from its age, so that the frame rate does not matter.
Vec2 Travel(Vec2 velocity, float gravity, float drag, float age) {
  // The formulas below divide by the drag, so a drag near 0 is treated as none.
  if (drag < kFaintestDrag) return velocity * age - Vec2{0, gravity * age * age / 2};
  // The seconds of full speed that would carry it as far: with drag 2 and age 1 this is about
  // 0.43, so a speed of 100 has covered 43.
  const float coasted = -std::expm1(-drag * age) / drag;
  return velocity * coasted - Vec2{0, gravity * (age - coasted) / drag};
}

// Rises from 0 to 1 over the first `length` of `share`.
float Ramp(float share, float length) { return share < length ? share / length : 1; }

}  // namespace

void ParticleSystem::Play() {
  StartOver();
  VisitSystemsBelow(object(), [](ParticleSystem& system) { system.StartOver(); });
}

void ParticleSystem::Stop() {
  run_.isEmitting = false;
  VisitSystemsBelow(object(), [](ParticleSystem& system) { system.run_.isEmitting = false; });
}

void ParticleSystem::Clear() {
  particles_.clear();
  VisitSystemsBelow(object(), [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::IsPlaying() const {
  bool isPlaying = IsBusy();
  VisitSystemsBelow(object(), [&](const ParticleSystem& system) { isPlaying |= system.IsBusy(); });
  return isPlaying;
}

int ParticleSystem::ParticleCount() const {
  size_t count = particles_.size();
  VisitSystemsBelow(object(),
                    [&](const ParticleSystem& system) { count += system.particles_.size(); });
  return static_cast<int>(count);
}

void ParticleSystem::OnEnable() {
  if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  run_ = Run{};
  particles_.clear();
}

void ParticleSystem::StartOver() {
  if (!IsEnabled() || !object().IsActiveInTree()) return;
  run_ = Run{.isEmitting = true, .owesStop = true};
  particles_.clear();
  // Room for the most that can be alive at once, so that no later frame allocates.
  const float life = std::max({lifetime.min, lifetime.max, 0.0f});
  // A life of 2.5 with loops of 1 second allows 4 bursts. With burst 10 and rate 4, that makes
  // room for 40 + 10 + 2 = 52.
  const float bursts = loops ? std::ceil(life / LoopLength()) + 1 : 1;
  const float most = static_cast<float>(burst) * bursts + rate * life + 2;
  particles_.reserve(static_cast<size_t>(std::max(most, 0.0f)));
  Emit();
}

void ParticleSystem::OnAnimate() {
  if (IsBusy()) {
    run_.time += FrameTime();
    std::erase_if(particles_, [this](const Particle& p) { return HasLivedOut(p); });
    if (run_.isEmitting) Emit();
  }
  if (run_.owesStop && !IsPlaying()) {
    // Cleared before the event, so that a handler which calls Play is owed a new one.
    run_.owesStop = false;
    onStopped();
  }
}

float ParticleSystem::LoopLength() const { return std::max(duration, kShortestLoop); }

void ParticleSystem::Emit() {
  // Makes up for each loop that began during a long frame, at its own time. Without looping, the
  // burst at 0 is the only one, and nextBurst then marks the end.
  while (run_.nextBurst <= run_.time && (loops || run_.nextBurst == 0)) {
    for (int i = 0; i < burst; ++i) Spawn(run_.nextBurst);
    run_.nextBurst += LoopLength();
  }
  // The end of the loop that is under way, also when looping was switched off during it.
  const double until = std::min(run_.time, run_.nextBurst);
  // Keeps nextBirth abreast of the clock, so that raising the rate later does not release a
  // backlog.
  if (rate <= 0) run_.nextBirth = until;
  for (; run_.nextBirth < until; run_.nextBirth += 1.0 / rate) Spawn(run_.nextBirth);
  run_.isEmitting = run_.time < run_.nextBurst;
}

void ParticleSystem::Spawn(double birth) {
  if (!emits) return;
  const auto intoLoop = static_cast<float>(std::fmod(birth / LoopLength(), 1.0));
  const float heading = glm::radians(Pick(direction));
  const int colorCount = static_cast<int>(colors.size());
  const Particle particle{
      .birth = birth,
      .lifetime =
          lifetimeFollowsCurve ? std::lerp(lifetime.min, lifetime.max, intoLoop) : Pick(lifetime),
      .origin = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
      .velocity = Vec2{std::cos(heading), std::sin(heading)} * Pick(speed),
      .size = Pick(size),
      .angle = Pick(angle),
      .spin = Pick(spin),
      .color = colors.empty() ? kWhite : colors[Random::Shared().Range(0, colorCount)]};
  // A birth can lie back in a long frame and be over already. This also keeps out lifetimes of 0
  // or less, by which Paint would divide.
  if (!HasLivedOut(particle)) particles_.push_back(particle);
}

void ParticleSystem::Paint(Painter& painter, const Rect&) const {
  const Vec2 native = sprite ? sprite.NativeSize() : Vec2(1);
  const Vec2 shape{1, native.y / native.x};
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(run_.time - particle.birth);
    const float share = age / particle.lifetime;
    // With fadeOut 0.4, a share of 0.8 leaves 0.2 and so half the alpha. A fade of 0 makes Ramp
    // return 1 without dividing.
    const float alpha = particle.color.a * Ramp(share, fadeIn) * Ramp(1 - share, fadeOut);
    const Vec2 extent = shape * particle.size * std::lerp(1.0f, endScale, share);
    const Vec2 place = particle.origin + Travel(particle.velocity, gravity, drag, age);
    painter.Draw(sprite, {-extent / 2.0f, extent}, particle.color.WithAlpha(alpha),
                 Placement::Of(place, particle.angle + particle.spin * age));
  }
}
