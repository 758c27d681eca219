// A window on content that is larger than it, moved by dragging or with the wheel.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/widgets/layout_step.h"

// Its own object is the viewport. Give that a Clip, and an Image to take the touches.
class ScrollView : public PointerHandler, public LayoutStep {
 public:
  ScrollView() : PointerHandler(kDrag | kWheel) {}

  // Code may move it too; it is brought back within bounds before the frame is drawn.
  Handle<Object> content;
  bool horizontal = false, vertical = true;
  bool hasInertia = true;
  // With the normalized position, at most once a frame.
  Event<Vec2> onScrolled;

  // 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMoving() { velocity_ = Vec2(0); }
  // Content that is smaller than the view rests at its top left.
  void KeepInBounds() { MoveBy(Vec2(0)); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging_ = false; }
  void OnWheel(const PointerEvent& event) override;
  void Arrange() override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // In the view's own units.
  Rect ContentRect() const;
  // How much of the content lies left of and below the view, and the most that can.
  Vec2 Offset() const;
  Vec2 Range() const;
  // Along the axes that scroll, and no further than the ends. Returns how far it went.
  Vec2 MoveBy(Vec2 distance);
  bool IsTouched() const;

  bool isDragging_ = false;
  Vec2 draggedThisFrame_{0}, velocity_{0}, announcedOffset_{0};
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

 protected:
  void OnLateUpdate() override { ShowRowsInSight(); }

 private:
  static constexpr int kSpare = -1;
  struct Row {
    Handle<Object> object;
    int index = kSpare;
  };

  Object& Content() const;
  int Columns() const { return std::max(columns, 1); }
  Vec2 Pitch() const;
  void ShowRowsInSight();
  void Show(int index);

  int count_ = 0;
  struct Filler {
    Fill fill;
  };
  Transient<Filler> filler_;
  std::vector<Row> rows_;
};
