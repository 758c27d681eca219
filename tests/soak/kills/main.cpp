// zelmora-kills: proves that a killed game keeps every save that had returned.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "soak/kills/kill_trial.h"

// Runs the whole trial in one call and turns its outcome into the exit code: 0 with a summary, 1
// with the error on stderr.
int main(int argc, char** argv) {
  int kills = 1000;
  std::uint64_t seed = 1;
  CLI::App program("Kills a playing game at random moments, and checks each restart.");
  program.add_option("--kills", kills, "How many times")->capture_default_str();
  program.add_option("--seed", seed, "Chooses the moves and the moments")->capture_default_str();
  // The macro itself returns from main on --help or a bad option, so no trial starts then.
  CLI11_PARSE(program, argc, argv);

  try {
    const KillTally tally = RunKillTrial(kills, seed);
    // The claim that no save was lost is fixed text, true only because RunKillTrial throws at the
    // first failure and so skips this print.
    fmt::print(
        "{} kills, {} of them during a save; every restart loaded, and none of {} saves was lost\n"
        "the players reached LV.{}, watched {} videos and withdrew {} times (seed "
        "{})\n{}\n{}\n{}\n",
        tally.kills, tally.killsDuringSave, tally.savesReturned, tally.highestFish, tally.videos,
        tally.withdrawals, seed, tally.money.Line(), tally.money.VideoLine(),
        tally.money.Details());
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zelmora-kills, with seed {}: {}\n", seed, failure.what());
    return 1;
  }
}
