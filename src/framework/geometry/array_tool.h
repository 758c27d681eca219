// Turning, shifting and sliding rows and grids. A grid is as wide as its first row.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace DorvUtils {

class ArrayTool {
 public:
  template <class T>
  using Grid = std::vector<std::vector<T>>;
  template <class T>
  using CheckEmptyDelegate = std::type_identity_t<std::function<bool(const T&)>>;

  // Clockwise, by a multiple of 90 degrees.
  template <class T>
  static Grid<T> Rotate2D(const Grid<T>& a, int deg) {
    if (deg % 90 != 0) LogError("Invalid input; degrees must be a multiple of 90");
    switch ((deg % 360 + 360) % 360) {
      case 90:
        return Turn90d(a);
      case 180:
        return Turn180d(a);
      case 270:
        return Turn270d(a);
      default:
        return a;
    }
  }

  template <class T>
  static Grid<T> Turn90d(const Grid<T>& a) {
    Grid<T> turned = Transposed(a);
    Mirror2D(turned);
    return turned;
  }

  template <class T>
  static Grid<T> Turn180d(const Grid<T>& a) {
    return Turn90d(Turn90d(a));
  }

  template <class T>
  static Grid<T> Turn270d(const Grid<T>& a) {
    Grid<T> turned = Transposed(a);
    Flip2D(turned);
    return turned;
  }

  template <class T>
  static void Flip2D(Grid<T>& a) {
    std::reverse(a.begin(), a.end());
  }

  template <class T>
  static void Mirror2D(Grid<T>& a) {
    for (std::vector<T>& row : a) std::reverse(row.begin(), row.end());
  }

  template <class T>
  static Grid<T> DeepCopyArray2D(const Grid<T>& a) {
    return a;
  }

  // Towards the higher indices, wrapping round.
  template <class T>
  static void MoveOffset(std::vector<T>& array, int offset) {
    const auto size = std::ssize(array);
    if (size == 0) return;
    std::rotate(array.begin(), array.end() - (offset % size + size) % size, array.end());
  }

  // x shifts the rows, y the cells within them.
  template <class T>
  static void MoveOffset(Grid<T>& grid, glm::ivec2 offset) {
    MoveOffset(grid, offset.x);
    for (std::vector<T>& row : grid) MoveOffset(row, offset.y);
  }

  // Slides the filled cells, in their order, to the end for an offset above 0, else to the start.
  template <class T>
  static void MoveAlginEdge(std::vector<T>& array, int offset,
                            const CheckEmptyDelegate<T>& CheckEmptyCallback) {
    const auto slide = [&](auto gap, auto end) {
      for (auto cell = gap; cell != end; ++cell) {
        if (!CheckEmptyCallback(*cell)) std::iter_swap(gap++, cell);
      }
    };
    offset > 0 ? slide(array.rbegin(), array.rend()) : slide(array.begin(), array.end());
  }

  // y slides along the rows, then x along the columns; 0 leaves that way alone.
  template <class T>
  static void MoveAlginEdge(Grid<T>& grid, glm::ivec2 edgeDir,
                            const CheckEmptyDelegate<T>& CheckEmptyCallback) {
    if (edgeDir.y != 0) {
      for (std::vector<T>& row : grid) MoveAlginEdge(row, edgeDir.y, CheckEmptyCallback);
    }
    if (edgeDir.x == 0) return;
    Grid<T> columns = Transposed(grid);
    for (size_t x = 0; x < columns.size(); ++x) {
      MoveAlginEdge(columns[x], edgeDir.x, CheckEmptyCallback);
      for (size_t y = 0; y < grid.size(); ++y) {
        if (grid[y].size() <= x) grid[y].resize(x + 1);
        grid[y][x] = std::move(columns[x][y]);
      }
    }
  }

  template <class T>
  static void LogArray(const std::vector<T>& array) {
    LogArray(Grid<T>(1, array));
  }

  template <class T>
  static void LogArray(const Grid<T>& grid) {
    std::string text = "__________________\n";
    for (const std::vector<T>& row : grid) {
      for (size_t i = 0; i < row.size(); ++i) text += fmt::format("{}{}", i > 0 ? "," : "", row[i]);
      text += '\n';
    }
    Log("{}", text);
  }

 private:
  // A short row is filled up with default cells.
  template <class T>
  static Grid<T> Transposed(const Grid<T>& a) {
    Grid<T> columns(a.empty() ? 0 : a.front().size());
    for (size_t x = 0; x < columns.size(); ++x) {
      for (const std::vector<T>& row : a) columns[x].push_back(x < row.size() ? row[x] : T());
    }
    return columns;
  }
};

}  // namespace DorvUtils
