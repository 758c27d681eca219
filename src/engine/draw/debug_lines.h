// Lines for the developer's eye. They are drawn over everything and last for one frame.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"

// The ends are points of the world, as the main camera sees it.
void DrawDebugLine(Vec3 from, Vec3 to, Color color = kWhite);

// The application's one collection of them, which sits on no object.
class DebugLines : public Graphic {
 public:
  void Add(Vec2 from, Vec2 to, Color lineColor);
  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  struct Line {
    Vec2 from, to;
    Color color;
  };

  std::vector<Line> lines_;
  long long frame_ = 0;
};
