// Boosts whose video paid while no main screen was there, as on the sign-in screen. The next main
// screen starts them as it opens; like running boosts, they end when the game restarts.
#pragma once

#include "engine/core/global.h"

struct OwedBoosts {
  bool autoMix = false;
  bool speedUp = false;

  static OwedBoosts& I() { return Global<OwedBoosts>(); }
};
