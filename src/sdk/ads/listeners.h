// Listeners that can be taken off their list again.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A callback with an identity: copies of one listener are equal. Keep a copy to remove it later.
template <class... Args>
class Listener {
 public:
  Listener() = default;
  Listener(std::nullptr_t) {}
  template <std::invocable<Args...> Callback>
  requires(!std::same_as<Callback, Listener>) Listener(Callback callback)
      : call_(std::make_shared<const Call>(std::move(callback))) {}

  void operator()(Args... args) const {
    if (call_ && *call_) (*call_)(args...);
  }
  bool operator==(const Listener&) const = default;

 private:
  using Call = std::function<void(Args...)>;

  std::shared_ptr<const Call> call_;
};

// Calls its listeners in the order in which they were added.
template <class... Args>
class Listeners {
 public:
  void Add(Listener<Args...> listener) { all_.push_back(std::move(listener)); }

  // Takes out the last equal listener.
  void Remove(const Listener<Args...>& listener) {
    const auto last = std::find(all_.rbegin(), all_.rend(), listener);
    if (last != all_.rend()) all_.erase(std::prev(last.base()));
  }

  void operator()(Args... args) const {
    // A copy, because a listener may change the list.
    for (const auto& listener : std::vector(all_)) listener(args...);
  }

 private:
  std::vector<Listener<Args...>> all_;
};
