// A periodic wave that drives something.
#pragma once

#include "engine/core/component.h"

class SineBase : public Component {
 public:
  enum class Wave { sine, triangle, sawtooth, reverseSawtooth, square };

  Wave wave = Wave::sine;
  float period = 4;
  // Seconds into the period at which the wave begins, and up to how many more by chance.
  float periodOffset = 0;
  float periodOffsetRandom = 0;
  float magnitudeRandom = 0;

  float magnitude() const { return _magnitude; }
  void set_magnitude(float magnitude);

  // Goes to that share of the period at once.
  void setPase(float share);
  // Applies the wave where it stands.
  void _UpdateFromPhase();
  float GetValue() const { return value; }

 protected:
  virtual void Init() = 0;
  virtual void UpdateFromPhase(float output) = 0;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  float _magnitude = 1;
  float mag = 1;  // With its random part.
  float i = 0;    // The phase, in radians.
  float value = 0;
};
