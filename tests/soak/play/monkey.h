// The monkey: it touches at random while the clock, the service and the program itself misbehave.
#pragma once

#include <bitset>
#include <cstdint>
#include <iosfwd>

#include "soak/money/money_referee.h"
#include "soak/play/referee.h"

namespace soak {

// How far the monkey got into the game. Plain data, so that it can pass between processes.
struct MonkeyReport {
  long long actions = 0, lines = 0, starts = 0, returns = 0, withdrawals = 0;
  Referee::Tally board;
  MoneyTally money;
  // A bit for each window of the driver's catalog that it has had open.
  std::bitset<128> windows;

  void Add(const MonkeyReport& other);
};

// One sitting, in a world that the seed chooses. Raises an Error at the first fault.
MonkeyReport PlayMonkey(std::uint64_t seed, int actions, std::ostream& script);

}  // namespace soak
