// Components that change how the graphic on the same object is drawn.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

// A copy of the graphic behind it, in one colour.
class Shadow : public Component {
 public:
  Color color{0, 0, 0, 0.5f};
  Vec2 offset{0, -3};

  void AdjustLook(Look& look) const override;
};

// A rim round a text.
class Outline : public Component {
 public:
  Color color = kBlack;
  float width = 3;

  void AdjustLook(Look& look) const override;
};

// Blends the graphic towards grey or towards one flat colour.
class ColorEffect : public Component {
 public:
  enum class Mode { kGray, kFlat };

  Mode mode = Mode::kFlat;
  Color color = kWhite;
  float factor = 0;

  void AdjustLook(Look& look) const override;
};

// A band of light that sweeps across an image.
class Shine : public Component {
 public:
  float duration = 1;
  float width = 0.25f;  // As a share of the image.
  bool playsOnEnable = false;
  bool loops = false;
  float loopDelay = 1;

  void Play();
  bool IsPlaying() const { return sweep_.has_value(); }
  // How far the band has come, from 0 to 1.
  float Progress() const;

  void AdjustLook(Look& look) const override;

 protected:
  void OnEnable() override;
  void OnAnimate() override;

 private:
  // Seconds since the sweep began; past `duration` it is waiting for the next.
  Transient<std::optional<float>> sweep_;
};
