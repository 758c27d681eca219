// The real program, started as a shell would.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/temp_folder.h"

namespace {

TEST(Program, WhatKeepsItFromStartingIsOneLineAndAFailure) {
  // /dev/null is not a folder, so nothing can be created below it, whatever rights the test runs
  // with.
  const std::pair<const char*, const char*> cases[] = {
      {"--data-dir saves", "there is no display"},
      {"--data-dir /dev/null/saves", "choose another with --data-dir"},
      {"", "HOME is not set"},
      {"--size 0x0", "WIDTHxHEIGHT"},
      {"--service video=maybe", "one of ok, error, skip, silent"},
  };
  for (const auto& [arguments, advice] : cases) {
    const TempFolder folder;
    // env -i empties the environment, which takes away HOME and the variables that name a display.
    // Only the error output goes into the file.
    const std::string command =
        fmt::format("cd '{}' && env -i '{}' {} 2>said", folder.Path(), ZELMORA_PROGRAM, arguments);
    const int status = std::system(command.c_str());
    std::ifstream file(folder.Path() + "/said");
    const std::string said(std::istreambuf_iterator<char>(file), {});

    // A crash does not pass for a refusal: it shows as a signal or as the shell's 128 plus the
    // signal's number.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << arguments;
    EXPECT_THAT(said, testing::HasSubstr(advice));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

}  // namespace
