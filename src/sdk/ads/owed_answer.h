// The one request of a kind that is owed an answer, for the kinds whose answers name no request.
#pragma once

#include <optional>
#include <utility>

namespace DorvNative::Ads {

// The service's answers to some requests name no request, so only one of such a kind may be owed
// an answer at a time: every answer belongs to it, and a request made meanwhile is refused. One
// that the service never answers is given up after a time far above any answer's latency, so that
// requests work again; should its answer come after all, it still finds it until the next request.
template <class Callback>
class OwedAnswer {
 public:
  static constexpr double kGiveUpSeconds = 5 * 60;

  // Is one owed an answer at `now`, in seconds?
  bool IsOwed(double now) const { return callback_.has_value() && now - askedAt_ < kGiveUpSeconds; }

  // False when refused: then the callback is not kept, and the caller tells it.
  bool Ask(Callback callback, double now) {
    if (IsOwed(now)) return false;
    callback_ = std::move(callback);
    askedAt_ = now;
    return true;
  }

  // Null when none is owed.
  const Callback* Owed() const { return callback_ ? &*callback_ : nullptr; }

  // Forgets the owed one before its callback runs, so that the callback may ask again.
  std::optional<Callback> Take() { return std::exchange(callback_, std::nullopt); }

 private:
  std::optional<Callback> callback_;
  double askedAt_ = 0;
};

}  // namespace DorvNative::Ads
