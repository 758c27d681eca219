// The cash bus. Nothing that is sent on the general bus is heard here, nor the other way round.
#pragma once

#include "engine/core/component.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/events/event_bus.h"

class RBEventTarget : public EventBus {
 private:
  void Refuse(std::string_view key) const override {
    LogError("Linsten: {} Error,You Must linsten Same Signed Function", key);
  }
};

class RBEventManager : public Component, public StaticBus<RBEventManager> {
 public:
  template <class... Params>
  using RBDelegate = BusDelegate<Params...>;

  static RBEventTarget& Target() { return Global<RBEventTarget>(); }

  using Component::Remove;
  using StaticBus::Remove;

  template <class T>
  static void RemoveTarget(const T& object) {
    Target().RemoveTarget(object);
  }
  static void RemoveAll() { Target().RemoveAll(); }
  void Dispose() { Target().Dispose(); }
};
