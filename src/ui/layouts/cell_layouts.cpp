/*
 * Works out cells for a hexagon board, a line and a digit pattern, and fills an object with copies
 * of a template. The three layouts end in ShowFirst, which places one child per cell and
 * deactivates the others, so a layout that shrinks keeps its children for later. UIGridPattern and
 * UILayoutFill clone children when there are too few; the board and the line make do with those
 * they find.
 */
#include "ui/layouts/cell_layouts.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "framework/geometry/array_tool.h"

namespace {

constexpr int kHexSides = 6;
constexpr float kRowBeforeColumn = 100;
constexpr float kNoLength = 0.00001f;

// Shows the first `count` children, each placed by `place(child, index)`, and hides the others.
void ShowFirst(const Object& parent, size_t count, auto place) {
  size_t index = 0;
  for (Object* child : parent.Children()) {
    // A child is moved before it is activated, so it does not appear at its old place.
    if (index < count) place(*child, index);
    child->SetActive(index++ < count);
  }
}

// Corner 1 is at 90 degrees, straight up, and the following ones go round anticlockwise.
Vec2 TowardsCorner(int corner) {
  const float angle = glm::radians(static_cast<float>(corner) * 60 + 30);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

std::vector<Vec2> BhvHexLayout::GetHexLayoutPositions(int boardRadius, float width,
                                                      float innerRadius, bool sortTop) {
  constexpr float kRoot3 = std::numbers::sqrt3_v<float>;
  // The smaller of two fits wins. Width 3 and innerRadius 2 give 0.6 and 0.577, and the latter
  // makes the pitch 1. Both divisors are positive only for an innerRadius above 0.5.
  const float size =
      std::min(width / (3 * innerRadius - 1), 2 * width / (4 * innerRadius - 2) / kRoot3);
  const float pitch = size * kRoot3;

  std::vector<Vec2> tiles{Vec2(0)};
  for (int ring = 1; ring < boardRadius; ++ring) {
    for (int side = 1; side <= kHexSides; ++side) {
      const Vec2 corner = TowardsCorner(side) * static_cast<float>(ring);
      for (int step = 0; step < ring; ++step) {
        // The way from one corner to the next is the direction of the corner after that, as unit
        // vectors 60 degrees apart span an equilateral triangle. Ring 2 gets 2 tiles from each
        // side, 12 in all.
        tiles.push_back(pitch * (corner + TowardsCorner(side + 2) * static_cast<float>(step)));
      }
    }
  }
  if (sortTop) {
    std::ranges::stable_sort(
        tiles, {}, [](Vec2 tile) { return std::abs(tile.x) - kRowBeforeColumn * tile.y; });
  }
  return tiles;
}

std::vector<Vec2> BhvHexLayout::GetHexLayoutPositions(int childCount, float innerRadius) {
  return GetHexLayoutPositions(GetHexLayoutWidth(childCount), 2 * innerRadius, innerRadius, true);
}

int BhvHexLayout::GetHexLayoutWidth(int childCount) {
  int rings = 1;
  // Ring n adds 6n tiles, so held goes 1, 7, 19, and 8 children need 3 rings. The 64-bit sum can
  // pass the largest int without overflowing.
  for (std::int64_t held = 1; held < childCount; ++rings) held += std::int64_t{kHexSides} * rings;
  return rings;
}

void BhvHexLayout::UpdateLayout() {
  const std::vector<Vec2> tiles =
      GetHexLayoutPositions(boardRadius, static_cast<float>(width), innerRadius, false);
  ShowFirst(object(), tiles.size(), [&](Object& child, size_t i) {
    child.SetLocalPosition({tiles[i].x, 0, tiles[i].y});
  });
}

void BhvLineLayout::set_count(int value) {
  _count = std::clamp(value, 0, object().ChildCount());
  // The index, possibly a half, that falls on the object. With a pivot of 0.5, four children give
  // 1.5 and stand at -1.5 to 1.5 steps; five give 2 and stand at -2 to 2.
  const float before = std::floor(pivot * static_cast<float>(_count)) - (_count % 2 ? 0 : 0.5f);
  // Normalising a vector of no length would divide by zero; with a zero step all children gather
  // at the object.
  const Vec3 step =
      glm::length(direction) < kNoLength ? Vec3(0) : glm::normalize(direction) * gridSize;
  ShowFirst(object(), _count, [&](Object& child, size_t i) {
    child.SetPosition(object().Position() + step * (static_cast<float>(i) - before));
  });
}

std::vector<std::vector<char>> UIGridPattern::ConvertToCharArray2D(std::string_view pattern) {
  std::vector<std::vector<char>> rows;
  while (!pattern.empty()) {
    const std::string_view row = pattern.substr(0, pattern.find(','));
    rows.emplace_back(row.begin(), row.end());
    // The last row has no comma after it, and the minimum keeps the extra 1 from reaching past the
    // end.
    pattern.remove_prefix(std::min(row.size() + 1, pattern.size()));
  }
  return rows;
}

void UIGridPattern::LoadFromData(std::string newPattern, int degrees) {
  pattern = std::move(newPattern);
  const auto rows = DorvUtils::ArrayTool::Rotate2D(ConvertToCharArray2D(pattern), degrees);

  patternPos.clear();
  for (size_t y = 0; y < rows.size(); ++y) {
    const Vec2 centre = (Vec2(rows.front().size(), rows.size()) - 1.0f) / 2.0f;
    for (size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] < '1' || rows[y][x] > '9') continue;
      // Rows count downwards but y points up, hence the swapped subtraction: in a 3 by 3 pattern
      // the first character lands at (-1, 1).
      patternPos.emplace_back(static_cast<float>(x) - centre.x, centre.y - static_cast<float>(y));
    }
  }

  while (object().ChildCount() > 0 && object().ChildCount() < std::ssize(patternPos)) {
    object().Child(0).Clone(object()).SetScale(1);
  }
  UpdateDisplay();
}

void UIGridPattern::UpdateDisplay() {
  object().SetLocalAngles({Vec2(object().LocalAngles()), 0});
  ShowFirst(object(), patternPos.size(), [this](Object& child, size_t i) {
    child.SetLocalPosition({patternPos[i] * gridSize, 0});
  });
}

void UILayoutFill::OnCreate() {
  int missing = maxCount;
  if (!template_) {
    if (object().ChildCount() == 0) {
      return LogError("UILayoutFill on {} has neither a template nor a child", object().name);
    }
    template_ = object().Child(0);
    --missing;
  }
  // Children beyond the first are not counted: with maxCount 8 and no template, 7 clones are added
  // however many there were.
  for (; missing > 0; --missing) template_->Clone(object()).name = template_->name;
}
