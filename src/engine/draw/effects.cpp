/*
 * AdjustLook hangs a component on the object's Look; Shine does so only in mid-sweep, on a clock
 * that OnAnimate advances.
 */
#include "engine/draw/effects.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/draw/look.h"

void Shadow::AdjustLook(Look& look) const { look.shadow = this; }

void Outline::AdjustLook(Look& look) const { look.outline = this; }

void ColorEffect::AdjustLook(Look& look) const { look.colorEffect = this; }

void Shine::AdjustLook(Look& look) const {
  if (IsPlaying() && Progress() < 1) look.shine = this;
}

void Shine::Play() { sweep_.emplace(0.0f); }

float Shine::Progress() const {
  // Without a duration it counts as finished, which avoids dividing by zero.
  return duration > 0 ? std::min(sweep_.value_or(0) / duration, 1.0f) : 1;
}

void Shine::OnEnable() {
  if (playsOnEnable) Play();
}

void Shine::OnAnimate() {
  if (!sweep_) return;
  *sweep_ += FrameTime();
  if (!loops && *sweep_ >= duration) {
    sweep_.reset();
  } else if (loops && *sweep_ >= duration + loopDelay) {
    // With duration 1 and loopDelay 1, it rests from second 1 to 2 and then restarts.
    Play();
  }
}
