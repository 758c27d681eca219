/*
 * Ties components to the general bus for as long as they are enabled, and turns a received message
 * text into the actions listed under it.
 */
#include "framework/events/scene_listeners.h"

#include "framework/events/global_event.h"

namespace DorvEvents {

void GlobalEventListener::OnEnable() {
  WhileEnabled(GlobalEvent::Subscribe(EVENT_NAME, *this, &GlobalEventListener::Hear));
}

void BhvQuickGlobalEvent::Emit(const std::string& message, const std::string& tag) {
  GlobalEvent::Dispatcher(EVENT_NAME + tag, message);
}

void BhvQuickGlobalEvent::OnCreate() {
  // emplace keeps the first of two equal messages, so the actions of a later duplicate never run.
  for (size_t i = 0; i < msgHandles.size(); ++i) dicHandles.emplace(msgHandles[i].message, i);
}

void BhvQuickGlobalEvent::OnEnable() {
  WhileEnabled(GlobalEvent::Subscribe(EVENT_NAME + eventTag, *this, &BhvQuickGlobalEvent::Hear));
}

void BhvQuickGlobalEvent::Hear(const std::string& message) {
  const auto found = dicHandles.find(message);
  if (found != dicHandles.end()) msgHandles.at(found->second).events();
}

}  // namespace DorvEvents
