/*
 * Turns pointer positions, presses and releases into the events that handlers hear. A press fixes
 * who gets the rest of the touch, with one audience each for press, click and drag. Moving past
 * the threshold starts the drag, and a release or cancel ends the touch. When a touch, hover or
 * selection ends, its state is replaced before the handlers are told, since a handler may change
 * the selection or the touch in turn.
 */
#include "engine/input/router.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input/input.h"

namespace input {
namespace {

// A finger wobbles by about a millimetre in a tap.
constexpr float kDragThreshold = 18;

bool Includes(const std::vector<Audience>& all, const Audience& one) {
  return std::ranges::count(all, one.object(), &Audience::object) > 0;
}

}  // namespace

void Router::BeginFrame() {
  if (touch_.isDragging && !touch_.drag.IsListening()) Cancel();
  if (!selected_->IsListening()) {
    if (selected_->object()) Select({});
    return;
  }
  // Shared, so that it outlives a change of the selection without being copied every frame.
  std::shared_ptr(selected_)->Tell(&PointerHandler::OnUpdateSelected, event_);
}

void Router::Move(Vec2 position) {
  const Vec2 delta = position - std::exchange(event_.position, position);
  // Before the delta is set, so enter and exit events carry none.
  Hover(HitTest(position));
  event_.delta = delta;
  // Pressed at (100, 100), a pointer at (112, 112) is 16.97 away and still taps; at (110, 115) it
  // is 18.03 away and drags.
  const bool isFar = glm::distance(position, event_.pressPosition) >= kDragThreshold;
  if (!touch_.isDragging && isFar && touch_.drag.IsListening()) BeginDrag();
  if (touch_.isDragging) touch_.drag.Tell(&PointerHandler::OnDrag, event_);
  event_.delta = Vec2(0);
}

void Router::Press() {
  // A release may have gone missing.
  event_.under = nullptr;
  // With nothing under the pointer, what is left of an old touch ends without a click or a drop.
  EndTouch();

  Hover(HitTest(event_.position));
  event_.pressPosition = event_.position;
  Object* touched = event_.under.get();
  touch_ = {Audience::Above(touched, PointerHandler::kPress),
            Audience::Above(touched, PointerHandler::kClick),
            Audience::Above(touched, PointerHandler::kDrag)};
  // What is deaf to the start of a touch stays out of the rest of it.
  for (Audience* audience : {&touch_.press, &touch_.click, &touch_.drag}) {
    if (!audience->IsListening()) *audience = {};
  }
  Select(Audience::Above(touched, PointerHandler::kSelect));
  touch_.press.Tell(&PointerHandler::OnPointerDown, event_);
}

void Router::Release() {
  Hover(HitTest(event_.position));
  EndTouch();
}

void Router::Cancel() {
  Hover(nullptr);
  EndTouch();
}

void Router::TurnWheel(float notches) {
  Hover(HitTest(event_.position));
  // A copy, so that the notches do not linger in later events.
  PointerEvent event = event_;
  event.wheel = notches;
  Audience::Above(event.under.get(), PointerHandler::kWheel).Tell(&PointerHandler::OnWheel, event);
}

void Router::Select(Audience audience) {
  if (audience.object() == selected_->object()) return;
  const auto next = std::make_shared<const Audience>(std::move(audience));
  std::exchange(selected_, next)->TellAll(&PointerHandler::OnDeselect, event_);
  // A deselect handler may have selected something else; then `next` is already out and must not
  // hear OnSelect.
  if (selected_ == next) next->Tell(&PointerHandler::OnSelect, event_);
}

bool Router::IsPressing(const Object& object) const {
  return touch_.press.object() == &object && event_.under && event_.under->IsWithin(object) &&
         touch_.press.IsListening();
}

void Router::Hover(Object* under) {
  event_.under = under;
  std::vector<Audience> now;
  for (Object* object = under; object; object = object->Parent()) {
    Audience audience = Audience::On(*object, PointerHandler::kHover);
    if (audience.IsListening()) now.push_back(std::move(audience));
  }
  const std::vector<Audience> before = std::exchange(hovered_, now);
  // When the pointer goes from a button to the panel around it, the button hears an exit and the
  // panel nothing, being in both lists.
  for (const Audience& audience : before) {
    if (!Includes(now, audience)) audience.TellAll(&PointerHandler::OnPointerExit, event_);
  }
  for (const Audience& audience : now) {
    if (!Includes(before, audience)) audience.Tell(&PointerHandler::OnPointerEnter, event_);
  }
}

void Router::BeginDrag() {
  Object* dragged = touch_.drag.object();
  // Only those who hear it begin shall hear it end.
  touch_.drag = Audience::On(*dragged, PointerHandler::kDrag);
  touch_.isDragging = true;
  event_.dragged = dragged;
  if (touch_.click.object() != dragged) touch_.click = {};
  // Another object's press is let go before the drag starts, so a button in a scrolled list comes
  // up first.
  if (touch_.press.object() != dragged) EndPress();
  touch_.drag.Tell(&PointerHandler::OnBeginDrag, event_);
}

void Router::EndPress() {
  const Audience press = std::exchange(touch_.press, {});
  if (press.IsReachable()) press.TellAll(&PointerHandler::OnPointerUp, event_);
}

void Router::EndTouch() {
  EndPress();
  // Emptied first, so a handler that ends the touch again finds nothing to end.
  const Touch touch = std::exchange(touch_, {});
  // The nearest click object now must be the one from the press. Both can be null, and then Tell
  // reaches nobody.
  if (Audience::Above(event_.under.get(), PointerHandler::kClick).object() ==
      touch.click.object()) {
    touch.click.Tell(&PointerHandler::OnClick, event_);
  }
  if (touch.isDragging) {
    Audience::Above(event_.under.get(), PointerHandler::kDrop)
        .Tell(&PointerHandler::OnDrop, event_);
    touch.drag.TellAll(&PointerHandler::OnEndDrag, event_);
  }
  event_.dragged = nullptr;
}

}  // namespace input
