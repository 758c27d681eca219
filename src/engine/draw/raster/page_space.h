// Keeps track of which parts of the shared texture page are taken, in square cells.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
};

class PageSpace {
 public:
  static constexpr int kWidth = 2048;

  explicit PageSpace(int height = 0) : taken_(height / kCell) {}

  // The top-most free area of that size, if there is one.
  std::optional<PixelArea> Take(int width, int height);
  void Free(const PixelArea& area);

 private:
  static constexpr int kCell = 8;
  static constexpr int kColumns = kWidth / kCell;
  using Row = std::bitset<kColumns>;

  static int Cells(int pixels) { return (pixels + kCell - 1) / kCell; }
  void Flip(const PixelArea& area);

  std::vector<Row> taken_;
};
