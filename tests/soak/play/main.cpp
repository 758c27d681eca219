// zelmora-soak: the reliability trials that play the game by touch.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "soak/play/trials.h"

int main(int argc, char** argv) {
  CLI::App program("Plays Zelmora hard. A failure prints a driver script that repeats it.");
  // Set before any subcommand is added, because a subcommand copies these defaults when it is
  // created. The help then shows the initial values of the option structs.
  program.option_defaults()->always_capture_default();
  // Exactly one, which is why the choice after parsing can take whole-game to be meant when
  // neither replay nor monkey was given.
  program.require_subcommand(1);

  soak::MonkeyOptions monkey;
  CLI::App& monkeyCommand = *program.add_subcommand("monkey", "Touches at random");
  monkeyCommand.add_option("--seed", monkey.seed, "Of the first sitting; the others count up");
  monkeyCommand.add_option("--touches", monkey.actions, "In all")->check(CLI::PositiveNumber);
  monkeyCommand.add_option("--per-sitting", monkey.actionsPerSitting, "Touches to a data folder")
      ->check(CLI::PositiveNumber);
  monkeyCommand.add_option("--jobs", monkey.jobs, "Sittings at a time; 0 is one for each core");

  soak::WholeGameOptions game;
  CLI::App& gameCommand = *program.add_subcommand("whole-game", "Plays from the start to a dragon");
  gameCommand.add_option("--seed", game.seed, "Makes every random draw repeatable");
  gameCommand.add_option("--goal", game.goal, "The level to stop at; 35 is a dragon")
      ->check(CLI::Range(3, 35));
  // The leading "!" makes the flag store false, so giving it turns opensChests off.
  gameCommand.add_flag("!--no-chests", game.opensChests, "Leaves the chests shut");

  std::string script;
  CLI::App& replayCommand =
      *program.add_subcommand("replay", "Plays a script that a trial printed, under its referees");
  replayCommand.add_option("script", script, "The file")->required();

  try {
    program.parse(argc, argv);
    if (replayCommand) return soak::RunReplay(script) ? 0 : 1;
    return (monkeyCommand ? soak::RunMonkeyTrial(monkey) : soak::RunWholeGameTrial(game)) ? 0 : 1;
  } catch (const CLI::ParseError& error) {
    // A call for help also arrives as a ParseError, with exit code 0. The library's various error
    // codes all become 1, the same status as a failed trial. This handler must stay ahead of the
    // one for std::exception, which would catch these too.
    return program.exit(error) == 0 ? 0 : 1;
  } catch (const std::exception& failure) {
    std::cerr << "zelmora-soak: " << failure.what() << '\n';
    return 1;
  }
}
