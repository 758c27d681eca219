/*
 * Shows a long list with row objects just for the part in sight. SetCount gives the content the
 * height that the full list would have, so that scrolling behaves as if every row existed.
 * ShowRowsInSight turns the scroll position into a range of indices, marks rows outside it as
 * spare, and has Show reuse or clone one for each index that lacks a row.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/widgets/scroll_view.h"

void RecycledList::Init(int count, Fill fill) {
  filler_.fill = std::move(fill);
  SetCount(count);
}

void RecycledList::SetCount(int count, bool scrollToTop) {
  count_ = std::max(count, 0);
  const int lines = (count_ + Columns() - 1) / Columns();
  const float height = std::max(static_cast<float>(lines) * Pitch().y - spacing, 0.0f);

  // The top edge stays where it is, whatever the content's pivot.
  Object& content = Content();
  // Resizing spreads about the pivot: with a pivot of 0.5, growing by 100 lifts the top by 50,
  // which is taken back here.
  content.anchoredPosition.y -= (height - content.Size().y) * (1 - content.pivot.y);
  content.SetSize({content.Size().x, height});
  if (scrollToTop) object().Need<ScrollView>().SetNormalizedPosition({0, 1});
  RefillShown();
}

void RecycledList::RefillShown() {
  // Spare rows are filled anew, so this refreshes what is in sight without destroying objects.
  for (Row& row : rows_) row.index = kSpare;
  ShowRowsInSight();
}

Object& RecycledList::Content() const { return *object().Need<ScrollView>().content; }

Vec2 RecycledList::Pitch() const { return rowTemplate->Size() + spacing; }

void RecycledList::ShowRowsInSight() {
  if (!filler_.fill) return;
  ScrollView& view = object().Need<ScrollView>();
  view.KeepInBounds();
  // At least 1, so that a template without height neither divides by zero nor asks for endless
  // rows.
  const float sight = object().Size().y, pitch = std::max(Pitch().y, 1.0f);
  const float above = (1 - view.NormalizedPosition().y) * (Content().Size().y - sight);
  const int first = static_cast<int>(above / pitch) * Columns();
  const int end = static_cast<int>(std::ceil((above + sight) / pitch)) * Columns();

  std::erase_if(rows_, [](const Row& row) { return !row.object; });
  for (Row& row : rows_) {
    if (row.index < first || row.index >= end) row.index = kSpare;
  }
  // The count is read afresh, because filling a row may change it.
  for (int index = first; index < std::min(end, count_) && IsAlive(); ++index) {
    if (!std::ranges::count(rows_, index, &Row::index)) Show(index);
  }
  // Hidden last, so that rows reused above are not switched off and on again.
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].object && rows_[i].index == kSpare) rows_[i].object->SetActive(false);
  }
}

void RecycledList::Show(int index) {
  auto spare = std::ranges::find(rows_, kSpare, &Row::index);
  if (spare == rows_.end()) spare = rows_.insert(spare, {rowTemplate->Clone(Content())});
  spare->index = index;

  Object& row = *spare->object;
  const Vec2 size = rowTemplate->Size();
  // Columns are counted from the middle: three give -1, 0 and 1, two give -0.5 and 0.5.
  const Vec2 place(static_cast<float>(index % Columns()) - static_cast<float>(Columns() - 1) / 2,
                   -(index / Columns()));
  row.anchorMin = row.anchorMax = {0.5f, 1};
  row.sizeDelta = size;
  row.anchoredPosition = {place * Pitch() + size * (row.pivot - Vec2(0.5f, 1)), 0};
  row.SetActive(true);
  // A copy, because it may call Init.
  const Fill fill = filler_.fill;
  AtBoundary([&] { fill(row, index); });
}
