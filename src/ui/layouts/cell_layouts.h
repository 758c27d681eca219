// Layouts that have a number of cells: so many children are shown in them, and the rest hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

// A flat board of hexagons in rings.
class BhvHexLayout : public Component {
 public:
  int width = 3;
  float innerRadius = 2, outerRadius = 1.5f;
  int boardRadius = 2;  // Rings, the centre tile included.

  // From the centre outwards, or with `sortTop` row by row from the top.
  static std::vector<Vec2> GetHexLayoutPositions(int boardRadius, float width, float innerRadius,
                                                 bool sortTop);
  // The smallest board that holds so many, from the top.
  static std::vector<Vec2> GetHexLayoutPositions(int childCount, float innerRadius);
  // That board's radius.
  static int GetHexLayoutWidth(int childCount);

  void UpdateLayout();
  // A tile needs nothing beyond its place.
  void UpdateChild(int /*x*/, int /*z*/, int /*i*/) {}
};

// An evenly spaced line.
class BhvLineLayout : public Component {
 public:
  float gridSize = 1;
  Vec3 direction{1, 0, 0};  // In the world.
  float pivot = 0.5f;       // The share of the line that lies before the object.

  int count() const { return _count; }
  // Clamps it to the number of children, and lays them out.
  void set_count(int value);

 private:
  int _count = 0;
};

// A pattern of digits with commas between its rows. Every digit above 0 is a cell.
class UIGridPattern : public Component {
 public:
  std::string pattern = "111,000,111";
  int angle = 0;
  float gridSize = 70;
  std::vector<Vec2> patternPos;  // In cells, from the centre.

  static std::vector<std::vector<char>> ConvertToCharArray2D(std::string_view pattern);

  // Turns the pattern clockwise by a multiple of 90 degrees, and clones the first child as needed.
  void LoadFromData(std::string newPattern, int degrees);
  void UpdateDisplay();
};

// When created, fills its object with `maxCount` copies of a template.
class UILayoutFill : public Component {
 public:
  // When it is not set the first child serves, and counts as one of the copies.
  Handle<Object> template_;
  int maxCount = 8;

 private:
  void OnCreate() override;
};
