// Put the children of an object on a circle round it.
#pragma once

#include "engine/widgets/layout.h"

// What the two layouts have in common.
class CircleSettings {
 public:
  // Evenly round the whole circle, or `spacing` apart.
  enum class ModeEnum { AverageFill, FixedStep };

  ModeEnum mode = ModeEnum::AverageFill;
  bool lookAtToPivot = false;
  float offset = 0, spacing = 0;  // Degrees.
  float radius = 0;

 protected:
  // From the centre to a child, on a circle that is either upright or flat on the ground.
  Vec3 Spoke(int index, int count, bool isUpright) const;
};

// Places all children, every frame.
class BhvCircleLayout : public Component, public CircleSettings {
 public:
  // The centre is faced with a child's up axis on the first, with its forward axis on the second.
  enum class CircleAxis { Horizontal, Vertical };

  CircleAxis circleAxis = CircleAxis::Horizontal;

  void Execute();

 private:
  void OnUpdate() override { Execute(); }
};

// Places the active children on an upright circle, whenever one comes or goes.
class UICircleLayout : public LayoutGroup, public CircleSettings {
 public:
  void Execute();
  void ManualUpdateLayout() { Execute(); }

 private:
  void OnValidate() override { Execute(); }
  void OnChildrenChanged() override { Execute(); }
};
