/*
 * Gathers the live handlers on one object that want a kind of event, then tells them of it. The
 * list is fixed when the audience is made, but whether they may hear is asked anew at each Tell,
 * because they can be disabled, silenced or destroyed in between.
 */
#include "engine/input/audience.h"

#include <algorithm>

#include "engine/draw/canvas.h"

namespace input {
namespace {

bool IsLocked(const Object& object) {
  const auto* group = object.Get<CanvasGroup>();
  return group && group->IsLive() && !group->interactable;
}

bool IsSilenced(const Object& object) {
  for (const Component& component : object.ComponentView()) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&component);
    if (handler && handler->IsLive() && handler->SilencesBranch()) return true;
  }
  return IsLocked(object) || (object.Parent() && IsSilenced(*object.Parent()));
}

}  // namespace

Audience Audience::On(Object& object, PointerHandler::Kind kind) {
  Audience audience;
  for (Component& component : object.ComponentView()) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (handler && handler->IsLive() && handler->Wants(kind)) {
      // Set along with the first match, so a null object means that there are no handlers.
      audience.object_ = object;
      audience.handlers_.emplace_back(handler);
    }
  }
  return audience;
}

Audience Audience::Above(Object* touched, PointerHandler::Kind kind) {
  // A locked group ends the climb with nobody, so a touch on it does not pass to its parents. A
  // handler that silences its branch does not end it; that is left to Tell and IsListening.
  for (Object* object = touched; object && !IsLocked(*object); object = object->Parent()) {
    if (Audience audience = On(*object, kind); audience.object()) return audience;
  }
  return {};
}

bool Audience::IsListening() const {
  const auto isLive = [](const auto& handler) { return handler && handler->IsLive(); };
  return std::ranges::any_of(handlers_, isLive) && IsReachable();
}

bool Audience::IsReachable() const {
  return object_ && object_->IsActiveInTree() && !IsSilenced(*object_);
}

void Audience::TellAll(void (PointerHandler::*callback)(const PointerEvent&),
                       const PointerEvent& event) const {
  for (const Handle<PointerHandler>& handler : handlers_) {
    if (handler) AtBoundary([&] { (*handler.*callback)(event); });
  }
}

}  // namespace input
