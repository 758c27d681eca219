// A grid as one line of text, such as "1,2|3,4". A cell's own text holds neither mark.
#pragma once

#include <fmt/core.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/strings.h"

// Joins a grid's cells into text and splits such text back into a grid, with the caller's
// converter handling single cells. Rows may differ in length. Nothing is escaped, so a mark inside
// a cell would load as an extra cell or row.
class SerializeTool {
 public:
  template <class T, class Converter>
  static std::string Save2DToString(const std::vector<std::vector<T>>& grid, Converter converter) {
    std::string text;
    for (size_t y = 0; y < grid.size(); ++y) {
      // A mark goes before each row but the first, so none trails: the rows 1,2 and 3 give
      // "1,2|3".
      if (y > 0) text += kRowMark;
      for (size_t x = 0; x < grid[y].size(); ++x) {
        if (x > 0) text += kCellMark;
        text += converter(grid[y][x]);
      }
    }
    return text;
  }

  template <class T>
  static std::string Save2DToString(const std::vector<std::vector<T>>& grid) {
    return Save2DToString(grid, [](const T& cell) { return fmt::format("{}", cell); });
  }

  // `converter` makes a cell from its text.
  template <class Converter>
  static auto Load2DFromString(std::string_view text, Converter converter) {
    // The cell type is whatever `converter` returns for a string.
    std::vector<std::vector<std::invoke_result_t<Converter, std::string>>> grid;
    for (const std::string& line : PartsOf(text, kRowMark)) {
      auto& row = grid.emplace_back();
      for (const std::string& cell : PartsOf(line, kCellMark)) row.push_back(converter(cell));
    }
    return grid;
  }

 private:
  static constexpr std::string_view kRowMark = "|", kCellMark = ",";

  static std::vector<std::string> PartsOf(std::string_view text, std::string_view mark) {
    // Empty text has no parts, so it loads as a grid without rows, and an empty line as a row
    // without cells.
    return text.empty() ? std::vector<std::string>() : Split(text, mark);
  }
};
