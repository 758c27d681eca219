// Random jitter, for a time or until it has died down.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class BhvShake : public Component {
 public:
  // For an object on the move: the offsets add up, and it is not put back at the end.
  bool moveingMode = false;
  bool decayMode = false;
  float damping = 0.01f;  // The share of the intensity lost in a sixtieth of a second.
  float shakeTime = 0.5f;
  Vec3 intensity{0.05f};
  bool isShaking = false;

  // For `shakeTime` when `time` is not above 0.
  void Shake(float time, float intensityScale);
  void OnEventShake() { Shake(0.5f, 1); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  // False when nothing is left.
  bool Decay();

  Vec3 _intensity{0};
  Vec3 _originPos{0};
  float _timer = 0.5f;
};
