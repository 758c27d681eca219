// Components that place or size objects, every frame, just before it is drawn.
#pragma once

#include "engine/draw/text.h"

// Arranges the active children of its object.
class LayoutGroup : public Component {
 public:
  Insets padding;
  Align align = Align::kCenter;

  // What the children need, padding included.
  virtual Vec2 PreferredSize() const { return Vec2(0); }
  virtual void Arrange() = 0;

 protected:
  std::vector<Object*> LaidOutChildren() const;
};

// A row or a column of children, which keep their own sizes.
class LineLayout : public LayoutGroup {
 public:
  enum class Axis { kHorizontal, kVertical };

  Axis axis = Axis::kVertical;
  float spacing = 0;

  Vec2 PreferredSize() const override;
  void Arrange() override;
};

class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 1;

  Vec2 PreferredSize() const override;
  void Arrange() override;
};

// Keeps its object out of the parent's layout group.
class IgnoreLayout : public Component {};

// Gives its object the preferred size of the layout group or the graphic on it.
class SizeFitter : public Component {
 public:
  bool fitsWidth = false, fitsHeight = false;
};

namespace layout {

// For code that needs the result before the frame's own layout step.
void UpdateNow(Object& root);

}  // namespace layout
