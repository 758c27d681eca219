// Dragging a fish from one cell to another. What a drop means is announced on the general bus.
#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"

class UIDropArea;

inline constexpr const char* kFishDragTag = "fish";
inline constexpr const char* kGuideDragTag = "guide";

// Beside a fishItem it drags that one's icon and tells the bus; elsewhere it has just its
// callbacks.
class UIDragable : public PointerHandler {
 public:
  std::string dragTag;
  bool isDraggable = true;
  bool isDragging = false;
  // What follows the pointer; the first child when it is not set.
  Handle<Object> dragItem;
  Handle<Object> cacheParent;
  Vec3 dragStartPos{0};  // Local, in `cacheParent`.
  Handle<UIDropArea> lastEnterArea;
  // With the source when it is pressed, and with what it was dropped on.
  std::function<void(Object&)> onAnyTouch, onDragDrop;

  UIDragable() : PointerHandler(kPress | kDrag) {}

  static bool IsAnyDragging();
  static Handle<Object> CurrentDragSource();

  // Takes the fish out of the player's hand. The rest of that touch does nothing.
  void CancelDrag();
  // The drop on a guide area leaves this to the tutorial.
  void PutBack();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void LetGo();
  void DropOn(Object& target);
};

class UIDropArea : public PointerHandler {
 public:
  // An empty list accepts every tag.
  std::vector<std::string> dragTags;
  std::string areaType;
  bool isInArea = false;
  bool isAnyObjDragging = false;
  std::function<void(UIDropArea& area, Object& source, bool isEntering)> onAreaOverlap;
  std::function<void(Object& source, bool isDragging)> onAnyDrag;
  std::function<void(Object& source)> onAreaDrop;

  UIDropArea() : PointerHandler(kHover) {}

  const std::string& AreaType() const { return areaType; }
  bool ContainsDragTag(std::string_view tag) const;
  bool CheckSourceCanDrag(const Object& source) const;

  void OnAreaDrop(Object& source);
  void OnAreaEnter(Object& source) { Overlap(source, true); }
  void OnAreaExit(Object& source) { Overlap(source, false); }
  void OnAnyDragStart(Object& source);
  void OnAnyDragEnd(Object& source);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Overlap(Object& source, bool isEntering);
};
