// The callbacks that wait for rewarded videos: the plain kind and the kind that pays coins.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/manager_support.h"

namespace DorvNative::Ads {

// The service's answers name no request, and a video asked for earlier may still answer after a
// later one was asked. So the latest request of a kind hears the answers of its kind for as long as
// any video asked for is owed an answer, and is forgotten once none is: an earlier video's failure
// or payment does not take away the later video's own, and a video that never answers holds up
// nothing. A failure reaches only a request that has heard nothing yet. It names no kind either,
// so it reaches both.
class VideoWaits {
 public:
  void AskPlain(ResultCallback callback) { Ask(onNormalVideoCallback, std::move(callback)); }
  void AskCoins(CoinVideoCallback callback) { Ask(onCoinVideoCallback, std::move(callback)); }
  // A money video is paid on a channel of its own, but fails as the others do.
  void AskMoney() { ++owed_; }
  void MoneyPaid() { Settle(); }

  void Watched() {
    const ResultCallback plain = Reach(onNormalVideoCallback, false);
    Settle();
    CallIfSet(plain, true, "");
  }

  void Paid(const CoinsChangeData& change) {
    const CoinVideoCallback coins = Reach(onCoinVideoCallback, false);
    Settle();
    CallIfSet(coins, true, change, change.tips);
  }

  // Both are reached before either runs, so that a video asked for by the first is not failed.
  void Failed(const std::string& message) {
    const ResultCallback plain = Reach(onNormalVideoCallback, true);
    const CoinVideoCallback coins = Reach(onCoinVideoCallback, true);
    Settle();
    CallIfSet(plain, false, message);
    CallIfSet(coins, false, std::nullopt, message);
  }

 private:
  template <class Callback>
  struct Wait {
    Callback callback;
    bool hasHeard = false;
  };

  template <class Callback>
  void Ask(Wait<Callback>& wait, Callback callback) {
    wait = {std::move(callback)};
    ++owed_;
  }

  // A copy, since the callback may ask again.
  template <class Callback>
  static Callback Reach(Wait<Callback>& wait, bool isFailure) {
    if (std::exchange(wait.hasHeard, true) && isFailure) return nullptr;
    return wait.callback;
  }

  // One video fewer is owed an answer.
  void Settle() {
    if (owed_ > 0) --owed_;
    if (owed_ > 0) return;
    onNormalVideoCallback = {};
    onCoinVideoCallback = {};
  }

  Wait<ResultCallback> onNormalVideoCallback;
  Wait<CoinVideoCallback> onCoinVideoCallback;
  int owed_ = 0;
};

}  // namespace DorvNative::Ads
