// Stacks the children of its object in shrinking layers, once, when the scene data is written.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Bhv3DShapeLayout : public Component {
 public:
  // Rings on top of each other, rows on top of each other, rows behind each other.
  enum class Shape { Tower, Heap, Plane };

  struct TowerInfo {
    int bottomCount = 0;  // The largest layer. Less than 1 counts as 1.
    float bottomRadius = 0;
    float bottomSpin = 0;
    // What each smaller layer loses in children and in radius or width, and the degrees it turns.
    int offsetCount = 0;
    float offsetRadius = 0;
    float offsetTowerSpin = 0;
    bool autoSize = false;
  };

  Shape shape = Shape::Tower;
  Vec3 cellSize{0};  // A cell's width, a layer's height, a row's depth.
  TowerInfo towerInfo;

  // Layer by layer from the bottom. Layers are whole, so there may be more places than children.
  static std::vector<Vec3> GetTowerPositions(Vec3 cellSize, int childCount, Shape shape,
                                             const TowerInfo& towerInfo);
  static std::vector<int> GetTowerHeights(int childCount, int bottomCount, int offsetCount);
  // The smallest bottom layer on which a tower that ends in `topCount` holds the children.
  static int GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount);
  static float GetRadiusScaleByCount(int height);
  static std::vector<Vec3> GetLinePositions(float width, int count, float offsetZ = 0);
  static std::vector<Vec3> GetRingPositions(float radius, int count, float offsetAngle);

  // Children for which there is no place are parked far away.
  void UpdateLayout();

 private:
  void OnValidate() override;

  std::vector<Vec3> _sortPosition;
};
