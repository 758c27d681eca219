// What binds the answer to a rewarded video to the offer that asked for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

// One showing of an offer that a video pays for. A video may answer long after it was asked for,
// when its window has been closed, reused for another offer, or left by another of its choices.
// The window renews the offer whenever it shows it afresh and whenever the player takes another
// choice, and an answer to a video asked for before that pays nothing and closes nothing. An
// answer after the player only closed the window pays what its video was for, once, and so does
// one after the game opened the window again by itself.
class VideoOffer {
 public:
  // Binds the answer to a video to the showing that asked for it.
  class Ticket {
   public:
    // The showing that asked lasts.
    bool IsCurrent() const {
      const std::shared_ptr<std::uint64_t> showing = showing_.lock();
      return showing && *showing == number_;
    }
    // True once, and only while the showing lasts.
    bool Redeem() const {
      if (!IsCurrent()) return false;
      ++*showing_.lock();
      return true;
    }
    bool IsFrom(const VideoOffer& offer) const {
      return !showing_.owner_before(offer.showing_) && !offer.showing_.owner_before(showing_);
    }

   private:
    friend class VideoOffer;
    Ticket(std::weak_ptr<std::uint64_t> showing, std::uint64_t number)
        : showing_(std::move(showing)), number_(number) {}

    std::weak_ptr<std::uint64_t> showing_;
    std::uint64_t number_ = 0;
  };

  VideoOffer() = default;
  // A cloned window makes offers of its own.
  VideoOffer(const VideoOffer&) : VideoOffer() {}
  VideoOffer& operator=(const VideoOffer&) = delete;

  // Ends the showing: answers to the videos asked for so far pay nothing.
  void Renew() { ++*showing_; }
  // For a window that the game shows again by itself, not the player: a video asked for in this
  // showing and not yet paid keeps its ticket, since only the player moves an offer on.
  void ShowAgain() {
    if (asked_ != *showing_) Renew();
  }
  Ticket Ask() const {
    asked_ = *showing_;
    return {showing_, *showing_};
  }

 private:
  std::shared_ptr<std::uint64_t> showing_ = std::make_shared<std::uint64_t>();
  // The showing in which a video was last asked for. A payment or a renewal moves the showing on.
  mutable std::optional<std::uint64_t> asked_;
};
