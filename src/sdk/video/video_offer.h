// What binds the answer to a rewarded video to the offer that asked for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/handle.h"

// One showing of an offer that a video pays for. A video may answer long after it was asked for,
// when its window has been closed, reused for another offer, left by another of its choices, or
// destroyed with its scene. Only the player moves an offer on: the window renews it whenever it
// shows it afresh and whenever the player takes another choice, and an answer to a video asked for
// before that pays nothing and closes nothing. An answer after the window was only closed, or went
// with its scene, pays what its video was for, once, and so does one after
// the game opened the window again by itself.
class VideoOffer {
 public:
  // Binds the answer to a video to the showing that asked for it. It keeps the count of showings
  // alive, so that a window destroyed meanwhile does not end its showing.
  class Ticket {
   public:
    // Of no offer: never current.
    Ticket() = default;

    // The showing that asked lasts.
    bool IsCurrent() const { return showing_ && *showing_ == number_; }
    // True once, and only while the showing lasts.
    bool Redeem() const {
      if (!IsCurrent()) return false;
      ++*showing_;
      return true;
    }
    bool IsFrom(const VideoOffer& offer) const { return showing_ == offer.showing_; }

   private:
    friend class VideoOffer;
    Ticket(std::shared_ptr<std::uint64_t> showing, std::uint64_t number)
        : showing_(std::move(showing)), number_(number) {}

    std::shared_ptr<std::uint64_t> showing_;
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

// What the answer to a video watched to its end does, once, for the showing of the offer that
// asked, unless the player has moved that offer on meanwhile.
struct VideoReward {
  // What the video is for, into the saved game or the service. It is paid also when the window
  // that asked has closed or gone with its scene, so it may not capture the window; whatever
  // screen is there then shows it.
  Action pay;
  // The window's own part, after that, only while the window lives: it may capture it.
  Action react;
};
