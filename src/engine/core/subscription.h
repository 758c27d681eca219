// A registration as a value: it ends when it is dropped.
#pragma once

#include "engine/core/handle.h"

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Action cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    std::swap(cancel_, other.cancel_);
    other.End();
    return *this;
  }
  ~Subscription() { End(); }

  void End() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }

 private:
  Action cancel_;
};

// A member of every kind of listener, so that a leak of them can be seen.
class ListenerTally {
 public:
  ListenerTally() { ++count_; }
  ListenerTally(const ListenerTally&) : ListenerTally() {}
  ListenerTally& operator=(const ListenerTally&) = default;
  ~ListenerTally() { --count_; }

  static int Count() { return count_; }

 private:
  static inline int count_ = 0;
};
