// A window on content that is larger than it, moved by dragging or with the wheel.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/input/pointer.h"

// Its own object is the viewport. Give that a Clip, and an Image to take the touches.
class ScrollView : public PointerHandler {
 public:
  ScrollView() : PointerHandler(kDrag | kWheel) {}

  // Code may move it too; it is brought back within bounds before the frame is drawn.
  Handle<Object> content;
  bool horizontal = false, vertical = true;
  bool hasInertia = true;
  Event<Vec2> onScrolled;

  // 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMoving();
};

// A long vertical list or grid that keeps only the rows in sight. It sits beside a ScrollView.
class RecycledList : public Component {
 public:
  using Fill = std::function<void(Object& row, int index)>;

  // Inactive, and as large as a row.
  Handle<Object> rowTemplate;
  float spacing = 0;
  int columns = 1;

  // `fill` runs whenever a row comes to show an item.
  void Init(int count, Fill fill);
  void SetCount(int count, bool scrollToTop = true);
  void RefillShown();
};
