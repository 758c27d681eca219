#include "ui/behaviours/bhv_shake.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"

namespace {

constexpr float kFaintest = 0.01f;
constexpr float kDampingsPerSecond = 60;

}  // namespace

void BhvShake::Shake(float time, float intensityScale) {
  if (!isShaking) _originPos = object().LocalPosition();
  _timer = time > 0 ? time : shakeTime;
  _intensity = intensity * intensityScale;
  isShaking = true;
}

void BhvShake::OnCreate() {
  _originPos = object().LocalPosition();
  _intensity = intensity;
}

void BhvShake::OnUpdate() {
  if (!isShaking) return;
  Vec3 offset = _intensity;
  _timer -= FrameTime();
  if (_timer <= 0 || (decayMode && !Decay())) {
    isShaking = false;
    if (!moveingMode) object().SetLocalPosition(_originPos);
    return;
  }
  for (int axis = 0; axis < 3; ++axis) offset[axis] *= Random::Shared().Range(-1.0f, 1.0f);
  object().SetLocalPosition((moveingMode ? object().LocalPosition() : _originPos) + offset);
}

bool BhvShake::Decay() {
  const float kept = 1 - kDampingsPerSecond * damping * FrameTime();
  bool isFelt = false;
  for (int axis = 0; axis < 3; ++axis) {
    _intensity[axis] = _intensity[axis] > kFaintest ? _intensity[axis] * kept : 0;
    isFelt = isFelt || _intensity[axis] >= kFaintest;
  }
  return isFelt;
}
