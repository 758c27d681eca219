// zelmora-drive: plays the game from a script.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "driver/driver.h"
#include "driver/script.h"
#include "engine/core/error.h"

int main(int argc, char** argv) {
  Driver::Options options;
  std::string size = "540x960", scriptFile;
  CLI::App program("Plays Zelmora from a script, with no display.");
  program.add_option("--data-dir", options.dataDir, "Where the game saves; else a fresh folder");
  program.add_option("--seed", options.seed, "Makes every random draw repeatable");
  program.add_option("--size", size, "The window's size in pixels")->capture_default_str();
  program.add_option("script", scriptFile, "The commands; else standard input")
      ->check(CLI::ExistingFile);
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError, with exit code 0. Every other code of the
    // parser is folded into 1, the same as a failed script.
    return program.exit(error) == 0 ? 0 : 1;
  }

  try {
    options.window.ReadSize(size);
    Driver driver(options);
    std::ifstream file(scriptFile);
    // With no script named, the stream is in a failed state too, so the name has to be tested
    // first.
    if (!scriptFile.empty() && !file) throw Error("cannot read " + scriptFile);
    RunScript(driver, scriptFile.empty() ? std::cin : file, std::cout);
    // Quits explicitly, because the driver's destructor would drop the game without letting it
    // quit. Errors raised by quitting come after the last line's own check, hence the test below.
    driver.Quit();
    if (!driver.TakeErrors().empty()) throw Error("the game failed as it quit after the last line");
  } catch (const std::exception& failure) {
    std::cerr << "zelmora-drive: " << failure.what() << '\n';
    return 1;
  }
}
