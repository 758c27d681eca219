// Components that let scene data answer events of the general bus.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace DorvEvents {

// Runs `events` whenever its key is sent.
class GlobalEventListener : public Component {
 public:
  std::string EVENT_NAME = "DefaultEvent";
  Event<> events;

 private:
  void OnEnable() override;
  void Hear() { events(); }
};

// Runs the actions of each message that is emitted with its tag.
class BhvQuickGlobalEvent : public Component {
 public:
  struct MsgHandle {
    std::string message;
    Event<> events;
  };

  static void Emit(const std::string& message, const std::string& tag = "");

  std::vector<MsgHandle> msgHandles;
  std::string eventTag;

 private:
  static constexpr const char* EVENT_NAME = "_QuickGlobalEvent_";

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override { dicHandles.clear(); }
  void Hear(const std::string& message);

  // Each message's place in msgHandles.
  Transient<std::map<std::string, size_t>> dicHandles;
};

}  // namespace DorvEvents
