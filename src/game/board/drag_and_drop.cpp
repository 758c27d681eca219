/*
 * Lets an item follow the pointer and reports where it was dropped. OnBeginDrag lifts the item to
 * the canvas and records the drag in the shared Hand, OnDrag moves it, and OnEndDrag lets go,
 * finds the target and, except for a guide drop, puts the item back before reporting. Drop areas
 * learn of a drag by reading Hand, both on pointer events and once per update. Fish also get
 * effects and global events along the way, while other objects rely on the callbacks.
 */
#include "game/board/drag_and_drop.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/motion/particles.h"
#include "framework/events/global_event.h"
#include "game/board/fish_item.h"
#include "ui/input/event_trigger_listener.h"

namespace {

constexpr float kLiftedScale = 1.25f;

// Shared by all cells.
struct Hand {
  bool isDragging = false;
  Handle<Object> source;
};

// Null for the source itself. A cell's send button stands for its cell.
Object* DropTarget(const PointerEvent& event, const Object& source) {
  Object* target = event.under.get();
  if (target && target->name == "outBtn") target = target->Parent()->Parent();
  return target == &source ? nullptr : target;
}

bool Accepts(const Object& target, std::string_view tag) {
  const auto* area = target.Get<UIDropArea>();
  return area && area->ContainsDragTag(tag);
}

void MakeDeaf(const Object& root, const Object* except = nullptr) {
  // Hidden graphics are included, so that one shown later does not start catching touches.
  for (Graphic* graphic : root.GetAllBelow<Graphic>(Object::Search::kInactiveToo)) {
    if (&graphic->object() != except) graphic->takesTouches = false;
  }
}

}  // namespace

bool UIDragable::IsAnyDragging() { return Global<Hand>().isDragging; }

Handle<Object> UIDragable::CurrentDragSource() { return Global<Hand>().source; }

void UIDragable::OnCreate() {
  EventTriggerListener::Get(object());
  if (!dragItem) dragItem = object().Child(0);
  // Without this the dragged item itself could lie under the pointer and hide the target.
  MakeDeaf(*dragItem);
}

void UIDragable::OnDisable() {
  // Only the object in hand may clear the shared state; disabling another cell must not end the
  // drag.
  if (Global<Hand>().source.get() == &object()) Global<Hand>() = {};
}

void UIDragable::OnPointerDown(const PointerEvent&) {
  Log("=============");
  if (const auto* item = object().Get<fishItem>()) {
    item->clickPartical->object().SetActive(true);
    item->clickPartical->Play();
  }
  if (onAnyTouch) onAnyTouch(object());
}

void UIDragable::OnPointerUp(const PointerEvent&) {
  Log("点击抬起");
  if (const auto* item = object().Get<fishItem>()) item->clickPartical->Stop();
}

void UIDragable::OnBeginDrag(const PointerEvent&) {
  // A second begin would store the canvas as cacheParent, and the item would lose its way home.
  if (!isDraggable || isDragging) return;
  // Parent and local position have to be read before the move to the canvas changes them.
  cacheParent = dragItem->Parent();
  dragStartPos = dragItem->LocalPosition();
  dragItem->SetParent(object().GetAbove<Canvas>()->object());
  isDragging = true;
  Global<Hand>() = {true, object()};

  if (auto* item = object().Get<fishItem>()) {
    item->ScaleIcon(kLiftedScale);
    GlobalEvent::Dispatcher(GlobalEvents::BeginDragFish, *item);
  }
}

void UIDragable::OnDrag(const PointerEvent& event) {
  if (!isDragging) return;
  dragItem->SetPosition({event.position, 0});
  if (!object().Get<fishItem>()) return;
  const bool isOverBin = event.under && event.under->name.find("delete") != std::string::npos;
  GlobalEvent::Dispatcher(GlobalEvents::DragToDelete, isOverBin);
}

void UIDragable::OnEndDrag(const PointerEvent& event) {
  if (!isDragging) return;
  LetGo();
  Object* target = DropTarget(event, object());
  auto* item = object().Get<fishItem>();
  // A guide drop returns before PutBack, so the icon is not put back here; that is left to whoever
  // handles the event.
  if (item && target && Accepts(*target, kGuideDragTag)) {
    target->Need<UIDropArea>().OnAreaDrop(object());
    GlobalEvent::Dispatcher(GlobalEvents::OnGuideDragEnd, *item, target->Need<fishItem>());
    return;
  }
  // Goes before DropOn, so that the handlers find the icon back in its own cell.
  PutBack();
  if (target) DropOn(*target);
}

// A fish dropped on "delete" ends here, without the area or onDragDrop hearing of it. Elsewhere
// onDragDrop is called even when the target does not accept the tag.
void UIDragable::DropOn(Object& target) {
  auto* item = object().Get<fishItem>();
  if (item && target.name == "delete") {
    if (item->level >= 0) GlobalEvent::Dispatcher(GlobalEvents::OnDragToDelete, *item);
    return;
  }
  if (Accepts(target, dragTag)) {
    target.Need<UIDropArea>().OnAreaDrop(object());
    // A negative level means that the cell holds no fish, so there is no move to announce.
    if (item && item->level >= 0) {
      GlobalEvent::Dispatcher(GlobalEvents::OnDragEnd, *item, target.Need<fishItem>());
    }
  }
  if (onDragDrop) onDragDrop(target);
}

void UIDragable::CancelDrag() {
  if (!isDragging) return;
  LetGo();
  PutBack();
}

void UIDragable::LetGo() {
  // Only the flag is cleared. The source stays, because drop areas still need it to report the end
  // of the drag in their next update.
  isDragging = Global<Hand>().isDragging = false;
  if (auto* item = object().Get<fishItem>()) {
    item->ScaleIcon(1);
    item->clickPartical->Stop();
    GlobalEvent::Dispatcher(GlobalEvents::EndDragFish);
  }
}

void UIDragable::PutBack() {
  if (!cacheParent) return;
  // A fish cell restores its icon itself; the cached parent and position serve other objects.
  if (auto* item = object().Get<fishItem>()) return item->PutIconBack();
  dragItem->SetParent(*cacheParent);
  dragItem->SetLocalPosition(dragStartPos);
}

bool UIDropArea::ContainsDragTag(std::string_view tag) const {
  // An area that lists no tags accepts every tag.
  return dragTags.empty() || std::ranges::count(dragTags, tag) > 0;
}

bool UIDropArea::CheckSourceCanDrag(const Object& source) const {
  const auto* dragable = source.Get<UIDragable>();
  return dragable && ContainsDragTag(dragable->dragTag);
}

void UIDropArea::OnAreaDrop(Object& source) {
  if (!CheckSourceCanDrag(source)) return;
  // The area is told that the overlap is over before it hears of the drop, so a highlight can be
  // removed first.
  if (isInArea) OnAreaExit(source);
  if (onAreaDrop) onAreaDrop(source);
}

void UIDropArea::OnAnyDragStart(Object& source) {
  if (onAnyDrag) onAnyDrag(source, true);
}

void UIDropArea::OnAnyDragEnd(Object& source) {
  if (onAnyDrag) onAnyDrag(source, false);
}

void UIDropArea::OnPointerEnter(const PointerEvent&) {
  if (UIDragable::IsAnyDragging()) OnAreaEnter(*UIDragable::CurrentDragSource());
}

void UIDropArea::OnPointerExit(const PointerEvent&) {
  if (UIDragable::IsAnyDragging()) OnAreaExit(*UIDragable::CurrentDragSource());
}

void UIDropArea::Overlap(Object& source, bool isEntering) {
  isInArea = isEntering;
  if (onAreaOverlap) onAreaOverlap(*this, source, isEntering);
}

// The area itself keeps taking touches while its children do not, so the pointer meets it as one
// piece.
void UIDropArea::OnCreate() { MakeDeaf(object(), &object()); }

void UIDropArea::OnUpdate() {
  // Compares with the flag seen last time, so that onAnyDrag runs once per change and not in every
  // frame.
  if (isAnyObjDragging == UIDragable::IsAnyDragging()) return;
  isAnyObjDragging = !isAnyObjDragging;
  const Handle<Object> source = UIDragable::CurrentDragSource();
  // The source is null when it was disabled during the drag, and then the callback is left out.
  if (source && onAnyDrag) onAnyDrag(*source, isAnyObjDragging);
}
