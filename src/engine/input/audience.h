// Who hears a pointer event: the handlers on one object that want its kind.
#pragma once

#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"

namespace input {

class Audience {
 public:
  static Audience On(Object& object, PointerHandler::Kind kind);
  // On the nearest object, from the touched one upwards, that has such a handler.
  static Audience Above(Object* touched, PointerHandler::Kind kind);

  // Null when there is nobody.
  Object* object() const { return object_.get(); }
  // Somebody is still live, and nothing silences the object.
  bool IsListening() const;
  // The object is active and nothing silences it, though its handlers may be disabled.
  bool IsReachable() const;

  // Tells those who are live, unless the object is silenced.
  template <class Callback, class Argument>
  void Tell(Callback callback, const Argument& argument) const {
    if (!IsReachable()) return;
    for (const Handle<PointerHandler>& handler : handlers_) {
      if (handler && handler->IsLive()) AtBoundary([&] { (*handler.*callback)(argument); });
    }
  }

  // Tells all who still exist: for the end of something whose start they heard.
  void TellAll(void (PointerHandler::*callback)(const PointerEvent&),
               const PointerEvent& event) const;

 private:
  Handle<Object> object_;
  std::vector<Handle<PointerHandler>> handlers_;
};

}  // namespace input
