// The simulator's values that can be set by name, from the command line or a test.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace simulator {

class Account;

// What becomes of a request. A silent one is never answered; only a video can be skipped.
enum class Outcome { kOk, kFail, kSkip, kSilent };

struct Settings {
  Outcome login = Outcome::kOk;
  Outcome video = Outcome::kOk;
  Outcome withdraw = Outcome::kOk;
  // Above 0 the game runs in its true mode, below 0 in its false one; 0 leaves it to the build.
  int tof = 1;
  bool ibu = false;
  std::string channel = "local";
  std::string gameConfig;
  float latency = 0.05f;
};

using Assignment = std::function<void(Settings&, Account&)>;

// Raises an error that says what is accepted.
Assignment ParseAssignment(std::string_view key, std::string_view value);

}  // namespace simulator
