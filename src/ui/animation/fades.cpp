/*
 * Drives the alpha of a canvas group from frame time. UIGroupFade has a clock for each of its
 * three phases and OnUpdate spends the frame on the first that is not over, so the other methods
 * steer it by setting clocks. timerFade starts a tween at intervals instead.
 */
#include "ui/animation/fades.h"

#include <glm/common.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kTurnSeconds = 5, kTurnFadeSeconds = 0.5f;

// Spends this frame on the phase, unless that is over.
bool Spend(float& elapsed, float length) {
  // Time may run past the length by part of a frame; smoothstep clamps, so alpha stays within 0
  // and 1.
  if (length == 0 || elapsed > length) return false;
  elapsed += FrameTime();
  return true;
}

}  // namespace

void UIGroupFade::StartFade(float in, float wait, float out, bool starts) {
  fadeIn = in;
  fadeWait = wait;
  fadeOut = out;
  _fadeIn = _fadeWait = _fadeOut = 0;
  if (CanvasGroup* group = object().Get<CanvasGroup>()) {
    group->alpha = fadeIn == 0 ? 1 : 0;
    isFading_ = starts;
  }
}

void UIGroupFade::Restart() {
  _fadeWait = _fadeOut = 0;
  isFading_ = true;
}

void UIGroupFade::FadeOut() {
  _fadeWait = fadeWait;
  _fadeOut = 0;
  isFading_ = true;
}

void UIGroupFade::OnUpdate() {
  if (!isFading_) return;
  float alpha = 0;
  if (Spend(_fadeIn, fadeIn)) {
    alpha = glm::smoothstep(0.0f, fadeIn, _fadeIn);
  } else if (Spend(_fadeWait, fadeWait)) {
    alpha = 1;
  } else if (Spend(_fadeOut, fadeOut)) {
    alpha = 1 - glm::smoothstep(0.0f, fadeOut, _fadeOut);
  } else {
    // Cleared before the event, so that a handler can start the fade again.
    isFading_ = false;
    onFadeOut();
  }
  if (CanvasGroup* group = object().Get<CanvasGroup>()) group->alpha = alpha;
}

void timerFade::OnUpdate() {
  _timer += FrameTime();
  if (_timer < kTurnSeconds) return;
  _timer = 0;
  ++t;
  tween::Fade(*obj, static_cast<float>(t % 2), kTurnFadeSeconds);
}
