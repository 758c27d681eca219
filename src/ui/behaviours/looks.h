// Behaviours that keep changing how a graphic looks: pulsing colours and a scrolling texture.
#pragma once

#include "engine/core/math.h"
#include "ui/behaviours/sine_base.h"

class Graphic;
class MeshRenderer;

// Swings between two colours, from halfway and whatever the magnitude and the offsets say.
class SineColor : public SineBase {
 public:
  Color targetColor{1, 0, 0, 1};
  Color currentColor;

 protected:
  void Init() override { set_magnitude(1); }
  Color ColorAt(float output) const;
};

// Its material's own colour takes the place of `currentColor`.
class MaterialSineColor : public SineColor {
 private:
  void OnCreate() override;
  void UpdateFromPhase(float output) override;

  Handle<MeshRenderer> meshRenderer;
};

class UISineColor : public SineColor {
 private:
  void OnCreate() override;
  void UpdateFromPhase(float output) override;

  Handle<Graphic> graphic;
};

class UVLooper : public Component {
 public:
  Vec2 uvSpeed{0};  // Textures a second.

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<Graphic> rendererComp;
};
