// A keen player, at a human pace, who keeps every fish swimming and buys whenever the coins allow.
// The only videos watched are those that the one withdrawal takes.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>

namespace soak {

struct WholeGameOptions {
  std::uint64_t seed = 1;
  // The level, as it is shown, to stop at. The one after the last is a dragon.
  int goal = 35;
  bool opensChests = true;
};

// With the game time at which it was reached.
using MilestoneObserver = std::function<void(std::string_view milestone, double seconds)>;

// From an empty data folder. Raises an Error at a fault, or when the player gets no further.
void PlayWholeGame(const WholeGameOptions& options, std::ostream& script,
                   const MilestoneObserver& onMilestone);

}  // namespace soak
