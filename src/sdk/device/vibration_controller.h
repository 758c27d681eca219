// Vibration, and the player's switch for it.
#pragma once

#include "engine/platform/haptics.h"
#include "framework/singletons/component_singleton.h"

namespace DorvNative::Vibrations {

class VibrationController : public DorvUtils::PersistentSingleton<VibrationController> {
 public:
  // Reaching the controller is all that it takes.
  void Init() {}

  void SetVibrate(bool enable);
  static bool IsSupportLightVibrate();

  void Haptic(HapticTypes type);
  // A light tap, which also obeys the shake switch of the sound settings.
  void Impact();
  void DelayImpact(float delay);
  // After `delay`, a tap at the end of every `interval` that begins within `duration`. Without an
  // interval it taps once a frame.
  void ImpactSustain(float interval, float duration, float delay);

  bool canVibrate = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Routine Sustain(float interval, float duration, float delay);
};

}  // namespace DorvNative::Vibrations
