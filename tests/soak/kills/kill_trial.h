// Kills a playing process again and again, and holds each restart to what had been saved.
#pragma once

#include <cstdint>

#include "soak/money/money_referee.h"

struct KillTally {
  int kills = 0;
  int killsDuringSave = 0;
  int savesReturned = 0;
  // How far the players came, as the last restart of each found it.
  int highestFish = 0;
  int videos = 0;
  int withdrawals = 0;
  // What the players were paid.
  soak::MoneyTally money;
};

// Raises an error at the first restart that has lost a save, warns, or does not load, and at the
// first payment that no source explains.
KillTally RunKillTrial(int kills, std::uint64_t seed);
