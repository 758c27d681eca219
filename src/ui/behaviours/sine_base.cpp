/*
 * Keeps a phase in radians, turns it into a wave value from -1 to 1, scales that by the drawn
 * magnitude and hands the result to the subclass. The frame update advances the phase through
 * setPase, the same path that a direct jump takes.
 */
#include "ui/behaviours/sine_base.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/platform/random.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float Chance() { return Random::Shared().Range(0.0f, 1.0f); }

float WaveAt(SineBase::Wave wave, float phase) {
  const float share = phase / kTurn;
  switch (wave) {
    case SineBase::Wave::sine:
      return std::sin(phase);
    case SineBase::Wave::triangle:
      // Shares of 0, 0.25, 0.5 and 0.75 give 0, 1, 0 and -1, in step with the sine.
      if (share <= 0.25f) return 4 * share;
      return share <= 0.75f ? 2 - 4 * share : 4 * share - 4;
    case SineBase::Wave::sawtooth:
      return 2 * share - 1;
    case SineBase::Wave::reverseSawtooth:
      return 1 - 2 * share;
    case SineBase::Wave::square:
      return share < 0.5f ? -1 : 1;
  }
  return 0;
}

// Floor wraps negative input too: -0.25 periods become 0.75 of a turn.
float PhaseOf(float periods) { return (periods - std::floor(periods)) * kTurn; }

}  // namespace

void SineBase::set_magnitude(float magnitude) {
  _magnitude = magnitude;
  // Draws anew on each call, so setting an equal magnitude can still change the amplitude.
  mag = magnitude + Chance() * magnitudeRandom;
}

void SineBase::setPase(float share) {
  i = PhaseOf(share);
  _UpdateFromPhase();
}

void SineBase::_UpdateFromPhase() {
  value = WaveAt(wave, i) * mag;
  UpdateFromPhase(value);
}

void SineBase::OnCreate() {
  i = period == 0 ? 0 : PhaseOf((periodOffset + Chance() * periodOffsetRandom) / period);
  set_magnitude(_magnitude);
  Init();
}

void SineBase::OnUpdate() {
  if (FrameTime() != 0) setPase(period == 0 ? 0 : i / kTurn + FrameTime() / period);
}
