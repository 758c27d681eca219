// Dragging an icon over the world, and telling the solid things that it passes over.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/motion/collider.h"

namespace Dorv::DragRaycast {

class IDragRaycastReceiver {
 public:
  virtual ~IDragRaycastReceiver() = default;
  // An empty tag accepts every dragger.
  virtual const std::string& GetReceiveTag() const = 0;
  virtual void OnHitRayCast(const RayHit& hit) = 0;
};

// The receiver under the icon hears of it in every frame of the drag, and once more at its end.
class UIDragRaycast : public PointerHandler {
 public:
  // An empty child when it is not set.
  Handle<Object> mIcon;
  Vec2 offset{0};
  bool isDragging = false;
  std::vector<std::string> emitTags;

  UIDragRaycast() : PointerHandler(kDrag) {}

  void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnRaycastHitCancel() {}

 private:
  void OnCreate() override;
  void OnUpdate() override;
  bool KeepsIcon();
  void Follow(const PointerEvent& event);
  void Cast() const;
};

class DragRaycastReceiver : public Component, public IDragRaycastReceiver {
 public:
  std::string receiveTag;
  Event<> onRaycastHit;
  // Once, when no ray has hit for `hitKeepDuration` seconds.
  Event<> onRaycastExit;
  bool isRaycastHit = false;
  float hitKeepDuration = 0.1f;

  const std::string& GetReceiveTag() const override { return receiveTag; }
  void OnHitRayCast(const RayHit& hit) override;

 private:
  void OnUpdate() override;

  float _hitKeepDuration = 0;
};

// A place to hook scene-wide handling of hits.
class DragRaycastManager : public Component {
 public:
  // Empty until someone sets it.
  static Handle<DragRaycastManager>& Instance();

  void OnRaycastHit(const RayHit&) {}
};

}  // namespace Dorv::DragRaycast
