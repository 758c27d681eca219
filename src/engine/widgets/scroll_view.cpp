/*
 * Scrolls content inside a view by dragging, wheel, fling or a given position, all by way of
 * MoveBy, which keeps to the range and returns the distance really covered. OnDrag adds these
 * distances up, and OnUpdate turns the sum into a speed that carries on after the drag. Arrange
 * runs once sizes are settled, and announces the new position.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace {

constexpr float kWheelStep = 120;
constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 10;
// A fling takes its speed from about this much of the end of the drag.
constexpr float kFlingSeconds = 0.06f;
// Less than this is rounding, not scrolling.
constexpr float kNoDistance = 0.01f;

}  // namespace

Rect ScrollView::ContentRect() const {
  const Rect own = content->LocalRect();
  Vec3 low(own.min, 0), high(own.Max(), 0);
  // Not by way of the screen, which tells nothing while a window pops in from a scale of zero.
  for (const Object* at = content.get(); at && at != &object(); at = at->Parent()) {
    low = at->LocalPosition() + at->localScale * low;
    high = at->LocalPosition() + at->localScale * high;
  }
  return {low, high - low};
}

// How far the view's lower left corner lies inside the content: 0 at the left and bottom ends,
// Range at the right and top ends.
Vec2 ScrollView::Offset() const { return object().LocalRect().min - ContentRect().min; }

Vec2 ScrollView::Range() const { return ContentRect().size - object().Size(); }

Vec2 ScrollView::MoveBy(Vec2 distance) {
  if (!content) return Vec2(0);
  const Vec2 offset = Offset(), range = Range();
  const Vec2 wanted = offset - distance;
  // The limits are applied in a different order on each axis, for content smaller than the view.
  // With a range of -50, x ends at 0, left edges together, and y at -50, top edges together.
  const Vec2 allowed(std::max(std::min(wanted.x, range.x), 0.0f),
                     std::min(std::max(wanted.y, 0.0f), range.y));
  const Vec2 moved = (offset - allowed) * Vec2(horizontal, vertical);
  content->anchoredPosition += Vec3(moved, 0);
  return moved;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 offset = Offset(), range = Range();
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMoving();
  // MoveBy subtracts the distance from the offset, so what remains is `position * Range()`.
  MoveBy(Offset() - position * Range());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  isDragging_ = true;
  // The event passed on below leaves out the latest delta: pressed at 100, now at 112 with a delta
  // of 4, it moves by 8.
  StopMoving();
  // Catches up with the finger, which has already crossed the drag threshold.
  OnDrag({.position = event.position - event.delta,
          .delta = event.position - event.delta - event.pressPosition});
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto local = [this](Vec2 point) { return Vec2(object().ToLocal({point, 0})); };
  // Both points are converted, so the content keeps up with the finger when the view is scaled.
  draggedThisFrame_ += MoveBy(local(event.position) - local(event.position - event.delta));
}

void ScrollView::OnWheel(const PointerEvent& event) {
  StopMoving();
  const float step = event.wheel * kWheelStep;
  MoveBy(vertical ? Vec2(0, -step) : Vec2(step, 0));
}

void ScrollView::OnEnable() {
  JoinLayout(*this);
  isDragging_ = false;
  StopMoving();
}

bool ScrollView::IsTouched() const {
  const Object* touched = input::WasPressed() ? input::HitTest(input::PointerPosition()) : nullptr;
  return touched && touched->IsWithin(object());
}

void ScrollView::OnUpdate() {
  const float seconds = FrameTime();
  // Taken before the early return, so that distance does not pile up while inertia is off or time
  // stands still.
  const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
  if (!hasInertia || seconds <= 0) return;
  if (isDragging_) {
    // Blends towards the latest speed: a frame of 0.015 seconds counts for a quarter, which evens
    // out jerky input.
    velocity_ = glm::mix(velocity_, dragged / seconds, std::min(seconds / kFlingSeconds, 1.0f));
  } else if (glm::length(velocity_) < kRestingSpeed || IsTouched()) {
    StopMoving();
  } else {
    // Dividing the distance really moved stops the fling at an edge. The power makes the slowdown
    // independent of the frame rate: 1000 falls to 100 in a second.
    velocity_ = MoveBy(velocity_ * seconds) / seconds * std::pow(kSpeedLeftAfterASecond, seconds);
  }
}

void ScrollView::Arrange() {
  if (!content) return;
  KeepInBounds();
  // Compared with the last announced offset, not the last frame's, so that slow scrolling adds up
  // until it is told.
  if (glm::distance(Offset(), announcedOffset_) < kNoDistance) return;
  announcedOffset_ = Offset();
  onScrolled(NormalizedPosition());
}
