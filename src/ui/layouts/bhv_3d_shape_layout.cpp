/*
 * Computes places for an object's children in layers and moves the children there.
 * GetTowerPositions settles the bottom layer, lets GetTowerHeights split the children into layer
 * sizes, and turns each size into a ring or a line that it shifts to its layer. OnValidate keeps
 * the result in _sortPosition, which UpdateLayout reads; calling UpdateLayout alone therefore
 * applies the stored places again and does not count the children anew.
 */
#include "ui/layouts/bhv_3d_shape_layout.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/core/object.h"

namespace {

constexpr Vec3 kParkingPlace{999};
constexpr float kRadiusScales[] = {0, 0, 0.5f, 0.67f, 1, 1.05f, 1.15f};
constexpr float kRadiusScaleStep = 0.14f;

}  // namespace

std::vector<Vec3> Bhv3DShapeLayout::GetTowerPositions(Vec3 cellSize, int childCount, Shape shape,
                                                      const TowerInfo& towerInfo) {
  const TowerInfo& info = towerInfo;
  const int bottom = info.autoSize
                         ? GetFitTowerBottomCount(childCount, info.bottomCount, info.offsetCount, 1)
                         : info.bottomCount;
  const std::vector<int> sizes = GetTowerHeights(childCount, bottom, info.offsetCount);
  const float fullSpan =
      info.autoSize ? cellSize.x * static_cast<float>(bottom) : info.bottomRadius;
  const float spanStep = info.autoSize ? cellSize.x : info.offsetRadius;

  std::vector<Vec3> positions;
  float rank = 0;  // Layers of one size lie together, and share it.
  for (size_t i = 0; i < sizes.size(); ++i) {
    const int size = sizes[i];
    // Sizes 4, 4, 3, 2 get the ranks 0, 0, 1, 2, so span and spin change only where the size does.
    if (i > 0 && size != sizes[i - 1]) ++rank;
    const float span = fullSpan - spanStep * rank;
    const auto layer = static_cast<float>(i);

    std::vector<Vec3> points;
    Vec3 centre(0, cellSize.y * layer, 0);
    if (shape == Shape::Tower) {
      // With autoSize the radius follows the ring's own count instead of the span: 6 children give
      // 0.575 of cellSize.x, and from 13 on it stays at one cellSize.x.
      const float radius = info.autoSize
                               ? std::min(cellSize.x * GetRadiusScaleByCount(size) / 2, cellSize.x)
                               : std::max(span, cellSize.x);
      points = GetRingPositions(radius, size, -info.offsetTowerSpin * rank);
    } else if (shape == Shape::Heap) {
      points = GetLinePositions(std::max(span, cellSize.x), size);
    } else {
      points = GetLinePositions(std::max(span, cellSize.z), size);
      // Centres the rows in depth: three of them lie at -1, 0 and 1 times cellSize.z.
      centre = {0, 0, cellSize.z * (layer - static_cast<float>(sizes.size() - 1) / 2)};
    }
    for (const Vec3 point : points) positions.push_back(centre + point);
  }
  return positions;
}

std::vector<int> Bhv3DShapeLayout::GetTowerHeights(int childCount, int bottomCount,
                                                   int offsetCount) {
  bottomCount = std::max(bottomCount, 1);
  std::vector<int> sizes;
  int left = childCount;
  // With a bottom of 4 and an offset of 1, ten children fill 4, 3, 2, 1. Twelve leave 2 over,
  // which adds one more layer of 4 in front. An offset of 0 repeats the same size until no child
  // is left.
  for (int size = bottomCount; left > 0 && size >= 1; size -= offsetCount) {
    sizes.push_back(size);
    left -= size;
  }
  // The tower has come to a point too early: the rest go underneath.
  if (left > 0) sizes.insert(sizes.begin(), (left - 1) / bottomCount + 1, bottomCount);
  return sizes;
}

int Bhv3DShapeLayout::GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount,
                                             int topCount) {
  // Without an offset the layers never grow, and the loop below would leave the size at topCount.
  if (offsetCount == 0) return std::min(maxBottom, childCount);
  int size = topCount;
  // Climbs down from the top: for 10 children, an offset of 1 and a top of 1, size goes 2, 3, 4
  // while held goes 3, 6, 10, so the bottom is 4. A negative offset ends the loop once size falls
  // below 1.
  for (int held = size; held < childCount && size >= 1; held += size) size += offsetCount;
  return size < 1 ? 1 : std::min(size, maxBottom);
}

float Bhv3DShapeLayout::GetRadiusScaleByCount(int height) {
  constexpr int kLast = std::size(kRadiusScales) - 1;
  // The table serves counts up to 6 and each further one adds a step, so 8 gives 1.15 + 2 * 0.14 =
  // 1.43.
  return kRadiusScales[std::clamp(height, 0, kLast)] +
         kRadiusScaleStep * static_cast<float>(std::max(height, kLast) - kLast);
}

std::vector<Vec3> Bhv3DShapeLayout::GetLinePositions(float width, int count, float /*offsetZ*/) {
  if (count <= 1) return {Vec3(0)};
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    // Each point lies in the middle of its share of the width: three points on a width of 3 lie at
    // -1, 0 and 1.
    const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    points.emplace_back((share - 0.5f) * width, 0, 0);
  }
  return points;
}

std::vector<Vec3> Bhv3DShapeLayout::GetRingPositions(float radius, int count, float offsetAngle) {
  if (count <= 1) return {Vec3(0)};
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float angle =
        glm::radians(static_cast<float>(i) * 360 / static_cast<float>(count) + offsetAngle);
    points.emplace_back(radius * glm::cos(angle), 0, radius * glm::sin(angle));
  }
  return points;
}

void Bhv3DShapeLayout::OnValidate() {
  _sortPosition = GetTowerPositions(cellSize, object().ChildCount(), shape, towerInfo);
  UpdateLayout();
}

void Bhv3DShapeLayout::UpdateLayout() {
  size_t index = 0;
  for (Object& child : object().ChildView()) {
    if (index < _sortPosition.size()) {
      child.SetLocalPosition(_sortPosition[index++]);
    } else {
      child.SetPosition(kParkingPlace);
    }
  }
}
