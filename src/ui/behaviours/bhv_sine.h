// Makes an object bob, pulse or sway. Disabling it leaves the object where the wave last put it.
#pragma once

#include "ui/behaviours/sine_base.h"

class BhvSine : public SineBase {
 public:
  // clang-format off
  enum class Movement {
    horizontal, vertical, depth,
    scale, scaleX, scaleY, scaleZ,
    eulerX, eulerY, eulerZ,
    value,  // Drives nothing; read it with GetValue.
  };
  // clang-format on

  Movement movement = Movement::horizontal;

  // Takes the rest value afresh.
  void SetMovement(Movement newMovement);

 private:
  void Init() override;
  void UpdateFromPhase(float output) override;

  float Read() const;
  void Write(float coordinate);

  float initialValue = 0;    // What the wave swings about.
  float lastKnownValue = 0;  // What it last wrote.
};
