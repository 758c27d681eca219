// How a kind of tween is defined. For the engine's own use.
#pragma once

#include <optional>

#include "engine/tween/player.h"

namespace tween {

// Lands on `to` exactly.
template <class T>
T Between(T from, T to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}

template <class Begin>
class Curve final : public TweenPlayer {
 public:
  Curve(const Tracked& target, float seconds, Begin begin)
      : TweenPlayer(target, seconds), begin_(std::move(begin)) {}

 private:
  void TakeStartValue() override {
    try {
      write_.emplace(begin_());
    } catch (...) {
      Fail();
    }
  }

  void PoseInPass(double time) override {
    if (!write_) return;
    const float progress = PassLength() > 0 ? static_cast<float>(time / PassLength()) : 1;
    try {
      (*write_)(Eased(ease, progress));
    } catch (...) {
      Fail();
    }
  }

  std::optional<std::invoke_result_t<Begin>> write_;
  Begin begin_;
};

// `begin` runs when the delay is over. It reads the start value and returns the function that
// writes the value for a share of the way. Neither is called once `target` is destroyed.
template <class Begin>
Tween Play(const Tracked& target, float seconds, Begin begin) {
  return Tween(
      Tweens::Current().Add(std::make_unique<Curve<Begin>>(target, seconds, std::move(begin))));
}

}  // namespace tween
