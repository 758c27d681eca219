// What a video paid for while no game scene was there to take it, as on the sign-in screen. The
// next game scene takes it as it opens; like a running boost, it ends when the game restarts.
#pragma once

#include <vector>

#include "engine/core/global.h"

struct OwedRewards {
  // Boosts for the next main screen to start.
  bool autoMix = false;
  bool speedUp = false;
  // The fish levels of unlocks settled there, whose level awards no closing popup asked for.
  std::vector<int> awardLevels;

  static OwedRewards& I() { return Global<OwedRewards>(); }
};
