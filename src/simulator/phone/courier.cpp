#include "simulator/phone/courier.h"

#include "engine/core/error.h"

namespace simulator {

void Courier::StartThread() {
  thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void Courier::StopThread() { thread_ = {}; }

void Courier::Deliver(Action call) {
  if (!thread_.joinable()) return AtBoundary(call);
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(call));
  arrived_.notify_one();
}

void Courier::Work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
    const Action call = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    AtBoundary(call);
  }
}

}  // namespace simulator
