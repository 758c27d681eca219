// The screen-sized root of an interface, and what applies to whole branches of it.
#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/core/math.h"

// At the top of a tree it keeps its object over the whole screen. Canvases, nested ones too, are
// drawn by rising sorting order, and equal ones in tree order.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // Screen units to one of its own: 1 without a CanvasScaler.
  float ScaleFactor() const;

  void AdjustLook(Look& look) const override;

 protected:
  void OnCreate() override { CoverScreen(); }
  void OnEnable() override { CoverScreen(); }
  void OnUpdate() override { CoverScreen(); }
  // Ahead of everything that measures itself against the screen.
  int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }

 private:
  void CoverScreen();
};

// Scales the canvas on its object so that the screen is as wide (0) or as high (1) as the
// reference.
class CanvasScaler : public Component {
 public:
  Vec2 referenceSize{1080, 1920};
  float match = 0;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // False lets touches pass through the whole branch.
  bool takesTouches = true;
  // False makes the branch swallow touches without acting on them.
  bool interactable = true;

  void AdjustLook(Look& look) const override;
};

// Cuts the branch off at its object's rectangle, for the eye and for touches.
class Clip : public Component {
 public:
  void AdjustLook(Look& look) const override;
};
