// The two trials that play the game by touch. Each prints its figures and is true if it passed.
// A failure prints its reason to standard error, and a driver script that repeats it to standard
// output.
#pragma once

#include <cstdint>
#include <string>

#include "soak/play/keen_player.h"

namespace soak {

struct MonkeyOptions {
  // Of the first sitting. The others count up from it.
  std::uint64_t seed = 1;
  long long actions = 1'000'000;
  int actionsPerSitting = 2'500;
  // Sittings at a time; 0 is one for each core.
  int jobs = 0;
};
bool RunMonkeyTrial(const MonkeyOptions& options);

bool RunWholeGameTrial(const WholeGameOptions& options);

// Plays a script that a trial printed, under the same referees, and prints it again with what they
// found in place. True when they found nothing.
bool RunReplay(const std::string& scriptFile);

}  // namespace soak
