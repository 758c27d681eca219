// Something that happens to a component, such as a click, and those who want to hear of it.
#pragma once

#include <vector>

#include "engine/core/subscription.h"

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event& original) {
    for (const Listener& listener : original.listeners_) {
      if (listener.isSceneData) listeners_.push_back(listener);
    }
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Scene data: calls `operation` on `target` with `fixed`, and with the event's own arguments if
  // it takes them. A clone inherits the binding, re-aimed when the target was cloned with it.
  template <class T, class Operation, class... Fixed>
  void Bind(T& target, Operation operation, Fixed... fixed) {
    Append(target, true, [=](const Tracked& self, [[maybe_unused]] Args... args) {
      T& receiver = static_cast<T&>(const_cast<Tracked&>(self));
      if constexpr (std::is_invocable_v<Operation, T&, Fixed..., Args...>) {
        std::invoke(operation, receiver, fixed..., args...);
      } else {
        std::invoke(operation, receiver, fixed...);
      }
    });
  }

  // Code: calls `callback` for as long as `owner` lives. A clone does not inherit it.
  void Add(const Tracked& owner, std::function<void(Args...)> callback) {
    Append(owner, false,
           [callback = std::move(callback)](const Tracked&, Args... args) { callback(args...); });
  }

  // Removes what Add has added; scene data stays.
  void RemoveAdded() {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.isSceneData; });
  }

  bool Empty() const { return listeners_.empty(); }

  void operator()(Args... args) const {
    // A copy, because a listener may change the list or destroy the event.
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner) listener.call(*listener.owner, args...);
    }
  }

 private:
  using Call = std::function<void(const Tracked&, Args...)>;

  struct Listener {
    Handle<const Tracked> owner;
    bool isSceneData;
    Call call;
    ListenerTally tally;
  };

  void Append(const Tracked& owner, bool isSceneData, Call call) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, isSceneData, std::move(call), {}});
  }

  std::vector<Listener> listeners_;
};
