// The one rewarded video that is owed an answer: the plain kind, the kind that pays coins, or the
// money kind.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/manager_support.h"

namespace DorvNative::Ads {

// What a request is told when another video is still owed its answer, and what a video button
// tells when the service gives no reason for a failure.
inline constexpr char kVideoNotReadyText[] = "视频准备中，请稍后重试";

// The service's answers name no request, so only one rewarded video may be owed an answer at a
// time: every answer, failure or skip belongs to it, and a request made meanwhile is refused. A
// video that the service never answers is given up after a time far above any answer's latency,
// so that videos work again. The start of the video reaches only the start callback registered for
// it, before its request.
class OwedVideo {
 public:
  static constexpr double kGiveUpSeconds = 5 * 60;

  // For the next request: a refused one drops it.
  void NextStart(Action onStart) { nextStart_ = std::move(onStart); }

  // Is a video owed an answer at `now`, in seconds of the game's time? A long frame counts as the
  // overlay counts it, so a host suspended for minutes gives up nothing.
  bool IsOwed(double now) const {
    return !std::holds_alternative<std::monostate>(callback_) && now - askedAt_ < kGiveUpSeconds;
  }

  // False when refused: then the callback is not kept, and the caller tells it.
  bool AskPlain(ResultCallback callback, double now) { return Ask(std::move(callback), now); }
  bool AskCoins(CoinVideoCallback callback, double now) { return Ask(std::move(callback), now); }
  bool AskMoney(MoneyCallback callback, double now) { return Ask(std::move(callback), now); }

  // True when it reached a start callback.
  bool Started() {
    if (!onStart_) return false;
    std::exchange(onStart_, nullptr)();
    return true;
  }
  void Watched() {
    if (auto plain = Take<ResultCallback>()) plain(true, "");
  }
  // False when no coin video was owed, as when the one that asked was given up.
  bool Paid(const CoinsChangeData& change) {
    if (!std::holds_alternative<CoinVideoCallback>(callback_)) return false;
    if (auto coins = Take<CoinVideoCallback>()) coins(true, change, change.tips);
    return true;
  }
  void MoneyPaid(const MoneyChangeData& change) {
    if (auto money = Take<MoneyCallback>()) money(true, change);
  }
  // Whichever kind is owed.
  void Failed(const std::string& message) {
    const Callback owed = std::exchange(callback_, {});
    onStart_ = nullptr;
    if (const auto* plain = std::get_if<ResultCallback>(&owed)) CallIfSet(*plain, false, message);
    if (const auto* coins = std::get_if<CoinVideoCallback>(&owed)) {
      CallIfSet(*coins, false, std::nullopt, message);
    }
    if (const auto* money = std::get_if<MoneyCallback>(&owed)) {
      CallIfSet(*money, false, std::nullopt);
    }
  }

 private:
  // Empty when none is owed. A null callback is owed too: its video is still playing.
  using Callback = std::variant<std::monostate, ResultCallback, CoinVideoCallback, MoneyCallback>;

  template <class Kind>
  bool Ask(Kind callback, double now) {
    Action onStart = std::exchange(nextStart_, nullptr);
    if (IsOwed(now)) return false;
    callback_.template emplace<Kind>(std::move(callback));
    onStart_ = std::move(onStart);
    askedAt_ = now;
    return true;
  }

  // Forgets the owed video when it is of this kind, before its callback runs, so that the callback
  // may ask again. An answer of another kind belongs to no request.
  template <class Kind>
  Kind Take() {
    if (!std::holds_alternative<Kind>(callback_)) return nullptr;
    Kind owed = std::get<Kind>(std::exchange(callback_, {}));
    onStart_ = nullptr;
    return owed;
  }

  Callback callback_;
  double askedAt_ = 0;
  Action onStart_, nextStart_;
};

}  // namespace DorvNative::Ads
