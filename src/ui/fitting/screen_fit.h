// Components that fit their object, once, to the shape of the screen.
#pragma once

#include "engine/core/object.h"

class CanvasScaler;

// On a wide screen, has the canvas scaler on its object match the height instead of the width.
class UICanvasFit : public Component {
 public:
  Handle<CanvasScaler> canvasScaler;
  bool isMatchedHeightFull = false;

  // The one that was created last. Raises an error when there is none.
  static UICanvasFit& Instance();
  static bool HasInstance();
  static float GetScreenRatioVertical();

 private:
  void OnCreate() override;
};

// Keeps its stretched object clear of the notch and the home bar of a tall phone.
class UISafeArea : public Component {
 public:
  // Offsets from the parent's edges, rightwards and upwards.
  struct EdgeRect {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  EdgeRect edgeRect;

  static float GetScreenRatioVertical();
  static bool IsIPhoneX();
  void UpdateContent();

 private:
  void OnCreate() override { UpdateContent(); }
};

// Lowers the top of its stretched object by as much as the screen's safe area lacks in height.
class FitDropWater : public Component {
  void OnStart() override;
};

// Stretches a 9:16 background over any screen, unless its object's name holds "gameContainer".
class SpriteAutoFIt : public Component {
  void OnCreate() override;
};

// On a screen narrower than 9:16, has the camera on its object see a fixed width.
class CameraAutoFit : public Component {
  void OnCreate() override;
};
