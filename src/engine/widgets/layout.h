// Components that place or size objects, every frame, just before it is drawn.
#pragma once

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "engine/widgets/layout_step.h"

// Keeps its object out of the parent's layout group.
class IgnoreLayout : public Component {};

// Arranges the active children of its object.
class LayoutGroup : public Component, public LayoutStep {
 public:
  Insets padding;
  Align align = Align::kCenter;

  // What the children need, padding included.
  virtual Vec2 PreferredSize() const { return Vec2(0); }

 protected:
  void OnEnable() override { JoinLayout(*this); }

  // Allocates nothing, but the children must stay as they are during the walk.
  auto LaidOutChildren() const { return object().ChildView() | std::views::filter(IsLaidOut); }
  // The top left corner of a block of this size, once it is aligned within the padding. Both this
  // and Place measure rightwards and downwards from the group's own top left corner.
  Vec2 CornerOf(Vec2 blockSize) const;
  static void Place(Object& child, Vec2 corner);
  Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

 private:
  static bool IsLaidOut(const Object& child);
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

// Gives its object the preferred size of the layout group or the graphic on it.
class SizeFitter : public Component, public LayoutStep {
 public:
  bool fitsWidth = false, fitsHeight = false;
  // Above 0: a text that would be wider than this wraps instead.
  float maxWidth = 0;

  void Measure() override;

 protected:
  void OnEnable() override { JoinLayout(*this); }
};
