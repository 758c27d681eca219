/*
 * Moves an icon with the pointer during a drag and tells the receiver behind it that it is hit.
 * OnDrag just places the icon, while OnUpdate and OnEndDrag cast the ray, so a receiver goes on
 * hearing of an icon that is held still. On the other side, DragRaycastReceiver turns this stream
 * of hits into a state that lapses when the hits stop.
 */
#include "ui/input/drag_raycast.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Dorv::DragRaycast {

void UIDragRaycast::OnCreate() {
  if (!mIcon) mIcon = object().AddChild("icon");
}

void UIDragRaycast::OnDrag(const PointerEvent& event) {
  isDragging = true;
  if (KeepsIcon()) Follow(event);
}

void UIDragRaycast::OnEndDrag(const PointerEvent& event) {
  isDragging = false;
  if (!KeepsIcon()) return;
  // The pointer may have moved since the last OnDrag, so the icon is placed once more before the
  // final cast.
  Follow(event);
  Cast();
  if (mIcon) mIcon->SetLocalPosition(Vec3(0));  // The receiver may have destroyed it.
}

void UIDragRaycast::OnUpdate() {
  if (isDragging && KeepsIcon()) Cast();
}

// A receiver may destroy the icon that hit it; the drag then ends, as there is nothing to drag.
bool UIDragRaycast::KeepsIcon() {
  if (mIcon) return true;
  isDragging = false;
  return false;
}

void UIDragRaycast::Follow(const PointerEvent& event) {
  mIcon->SetPosition({event.position + offset, 0});
}

void UIDragRaycast::Cast() const {
  const std::optional<RayHit> hit = CastRay(Camera::ScreenToRay(Vec2(mIcon->Position())));
  auto* receiver = hit ? hit->collider->object().Get<IDragRaycastReceiver>() : nullptr;
  if (!receiver) return;
  const std::string& tag = receiver->GetReceiveTag();
  if (tag.empty() || std::ranges::count(emitTags, tag) > 0) receiver->OnHitRayCast(*hit);
}

void DragRaycastReceiver::OnHitRayCast(const RayHit&) {
  onRaycastHit();
  isRaycastHit = true;
  // Each hit restarts the countdown: at 0.1 seconds, hits that come every 0.02 seconds never let
  // it run out.
  _hitKeepDuration = hitKeepDuration;
}

void DragRaycastReceiver::OnUpdate() {
  if (!isRaycastHit) return;
  _hitKeepDuration -= FrameTime();
  if (_hitKeepDuration > 0) return;
  isRaycastHit = false;
  onRaycastExit();
}

Handle<DragRaycastManager>& DragRaycastManager::Instance() {
  return Global<Handle<DragRaycastManager>>();
}

}  // namespace Dorv::DragRaycast
