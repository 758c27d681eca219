// Ready-made effects that play once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

class Button;

class PresetTween : public Component {
 public:
  // The two fades need a graphic on the object. The wave leaves it large and unseen.
  enum class TweenType { PunchScale, PunchRotate, FadeInOut, FadeWave };

  TweenType type = TweenType::PunchScale;
  float duration = 0.3f;
  float power = 1;

  bool isTween() const { return effect_.IsPlaying(); }
  // Ignored while the effect is playing.
  void RunTween();

 private:
  void OnStart() override;
  void OnDestroy() override;

  Tween MakeEffect();

  Vec3 _scale{1};
  Transient<Tween> effect_;
};

// Plays on every click of the button on its object, which rests at a scale of 1.
class UIButtonTween : public PresetTween {
 public:
  Handle<Button> button;

 private:
  void OnStart() override;
};
