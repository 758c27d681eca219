// The one rewarded video that is owed an answer: the plain kind, the kind that pays coins, or the
// money kind.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/manager_support.h"
#include "sdk/ads/owed_answer.h"

namespace DorvNative::Ads {

// What a request is told when another video is still owed its answer, and what a video button
// tells when the service gives no reason for a failure.
inline constexpr char kVideoNotReadyText[] = "视频准备中，请稍后重试";

// Every answer, failure or skip belongs to the one video owed, and a video request made meanwhile
// is refused. The start of the video reaches only the start callback registered for it, before
// its request.
class OwedVideo {
  // A null callback is owed too: its video is still playing.
  using Callback = std::variant<ResultCallback, CoinVideoCallback, MoneyCallback>;

 public:
  static constexpr double kGiveUpSeconds = OwedAnswer<Callback>::kGiveUpSeconds;

  // For the next request: a refused one drops it.
  void NextStart(Action onStart) { nextStart_ = std::move(onStart); }

  // Is a video owed an answer at `now`, in seconds?
  bool IsOwed(double now) const { return owed_.IsOwed(now); }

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
    if (!IsOfKind<CoinVideoCallback>()) return false;
    if (auto coins = Take<CoinVideoCallback>()) coins(true, change, change.tips);
    return true;
  }
  void MoneyPaid(const MoneyChangeData& change) {
    if (auto money = Take<MoneyCallback>()) money(true, change);
  }
  // Whichever kind is owed.
  void Failed(const std::string& message) {
    const std::optional<Callback> owed = owed_.Take();
    onStart_ = nullptr;
    if (!owed) return;
    if (const auto* plain = std::get_if<ResultCallback>(&*owed)) CallIfSet(*plain, false, message);
    if (const auto* coins = std::get_if<CoinVideoCallback>(&*owed)) {
      CallIfSet(*coins, false, std::nullopt, message);
    }
    if (const auto* money = std::get_if<MoneyCallback>(&*owed)) {
      CallIfSet(*money, false, std::nullopt);
    }
  }

 private:
  template <class Kind>
  bool Ask(Kind callback, double now) {
    Action onStart = std::exchange(nextStart_, nullptr);
    if (!owed_.Ask(Callback(std::in_place_type<Kind>, std::move(callback)), now)) return false;
    onStart_ = std::move(onStart);
    return true;
  }

  template <class Kind>
  bool IsOfKind() const {
    return owed_.Owed() && std::holds_alternative<Kind>(*owed_.Owed());
  }

  // Forgets the owed video when it is of this kind, before its callback runs, so that the callback
  // may ask again. An answer of another kind belongs to no request.
  template <class Kind>
  Kind Take() {
    if (!IsOfKind<Kind>()) return nullptr;
    onStart_ = nullptr;
    return std::get<Kind>(*owed_.Take());
  }

  OwedAnswer<Callback> owed_;
  Action onStart_, nextStart_;
};

}  // namespace DorvNative::Ads
