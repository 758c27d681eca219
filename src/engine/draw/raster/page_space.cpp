/*
 * Finds room first-fit, from the top and then the left, in rows of one bit per cell; Take and Free
 * flip the same bits, so an area must come back unchanged and only once.
 */
#include "engine/draw/raster/page_space.h"

#include <algorithm>

std::optional<PixelArea> PageSpace::Take(int width, int height) {
  const int columns = Cells(width), rows = Cells(height);
  for (int top = 0; top + rows <= std::ssize(taken_); ++top) {
    Row blocked;
    for (int row = top; row < top + rows; ++row) blocked |= taken_[row];
    // Narrowed down to the cells at which a free run of `columns` starts.
    Row starts = ~blocked;
    // For 5 columns the shifts are 1, 2 and 1. Zeros shifted in keep runs from passing the right
    // edge.
    for (int run = 1; run < columns && starts.any(); run *= 2) {
      starts &= starts >> std::min(run, columns - run);
    }
    if (starts.none()) continue;
    int left = 0;
    while (!starts[left]) ++left;
    const PixelArea area{left * kCell, top * kCell, width, height};
    Flip(area);
    return area;
  }
  return std::nullopt;
}

void PageSpace::Free(const PixelArea& area) { Flip(area); }

void PageSpace::Flip(const PixelArea& area) {
  // A run of ones as wide as the area, moved to its first column.
  const Row cells = ~Row() >> (kColumns - Cells(area.width)) << (area.x / kCell);
  for (int row = 0; row < Cells(area.height); ++row) taken_[area.y / kCell + row] ^= cells;
}
