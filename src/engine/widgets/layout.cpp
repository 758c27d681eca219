/*
 * Computes how much room rows, columns and grids need, and places their children. Arrange aligns
 * the whole block with CornerOf, then hands each child's corner to Place, which turns downward
 * distances into the parent's upward coordinates. SizeFitter uses the same PreferredSize in the
 * earlier Measure pass, so a group has its fitted size before its children are placed.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

namespace {

Vec2 PreferredSizeOf(const Object& object, float widthLimit) {
  if (const auto* group = object.Get<LayoutGroup>()) return group->PreferredSize();
  if (const auto* graphic = object.Get<Graphic>()) return graphic->PreferredSize(widthLimit);
  return object.Size();
}

}  // namespace

bool LayoutGroup::IsLaidOut(const Object& child) {
  return child.IsActive() && !child.Get<IgnoreLayout>();
}

Vec2 LayoutGroup::CornerOf(Vec2 blockSize) const {
  // Negative when the block is too large, which then sticks out according to the alignment.
  const Vec2 spare = object().Size() - PaddingSize() - blockSize;
  return Vec2(padding.left, padding.top) + spare * AlignShares(align);
}

void LayoutGroup::Place(Object& child, Vec2 corner) {
  // The anchors stay, so that a child which is stretched across its group stays stretched.
  const Rect room = child.Parent()->LocalRect();
  const Rect own = child.LocalRect();
  // Subtracting the child's own edges makes this work for any pivot. With the room's top at 50, a
  // corner 20 down and the child's top at 10, y becomes 20.
  child.SetLocalPosition({room.min.x + corner.x - own.min.x, room.Max().y - corner.y - own.Max().y,
                          child.anchoredPosition.z});
}

Vec2 LineLayout::PreferredSize() const {
  const int along = axis == Axis::kVertical, across = 1 - along;
  Vec2 block(0);
  float gap = 0;
  for (const Object& child : LaidOutChildren()) {
    const Vec2 size = child.Size();
    // The gap is 0 before the first child: three of 30 with a spacing of 10 need 110.
    block[along] += std::exchange(gap, spacing) + size[along];
    // A stretched child takes its size from the group, so the group cannot take it from the child.
    if (child.anchorMin[across] == child.anchorMax[across]) {
      block[across] = std::max(block[across], size[across]);
    }
  }
  return block + PaddingSize();
}

void LineLayout::Arrange() {
  const int along = axis == Axis::kVertical;
  float next = CornerOf(PreferredSize() - PaddingSize())[along];
  for (Object& child : LaidOutChildren()) {
    // Across the line, each child is aligned by its own size rather than by the block's.
    Vec2 corner = CornerOf(child.Size());
    corner[along] = next;
    Place(child, corner);
    next += child.Size()[along] + spacing;
  }
}

Vec2 GridLayout::PreferredSize() const {
  const int count = static_cast<int>(std::ranges::distance(LaidOutChildren()));
  // Also keeps the clamp below valid, whose upper bound must not fall under 1.
  if (count == 0) return PaddingSize();
  const int perRow = std::clamp(columns, 1, count);
  // Rows are rounded up: 7 children in 3 columns take 3.
  const Vec2 cells(perRow, (count + perRow - 1) / perRow);
  return cells * (cellSize + spacing) - spacing + PaddingSize();
}

void GridLayout::Arrange() {
  const Vec2 origin = CornerOf(PreferredSize() - PaddingSize());
  const int perRow = std::max(columns, 1);
  int index = 0;
  for (Object& child : LaidOutChildren()) {
    child.SetSize(cellSize);
    Place(child, origin + Vec2(index % perRow, index / perRow) * (cellSize + spacing));
    ++index;
  }
}

void SizeFitter::Measure() {
  const Vec2 size = object().Size();
  // When the width is not fitted, the present one is the limit, so the height suits text wrapped
  // within it.
  const Vec2 preferred = PreferredSizeOf(object(), fitsWidth ? maxWidth : size.x);
  object().SetSize({fitsWidth ? preferred.x : size.x, fitsHeight ? preferred.y : size.y});
}
