// Widgets that pick a place from a list.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "ui/index/index_widget.h"

// A local position. An index written before it is created is stored but not shown.
class UIPositionIndex : public IndexWidget {
 public:
  std::vector<Vec3> postions;
  // The widget's own object when it is not set.
  Handle<Object> targetTransform;

 private:
  int ChoiceCount() const override { return static_cast<int>(postions.size()); }
  void Show(int index) override {
    if (!IsCreated()) return;
    (targetTransform ? *targetTransform : object()).SetLocalPosition(postions[index]);
  }
};

class UIPivotIndex : public IndexWidget {
 public:
  std::vector<Vec2> pivots;

 private:
  int ChoiceCount() const override { return static_cast<int>(pivots.size()); }
  void Show(int index) override { object().pivot = pivots[index]; }
};
