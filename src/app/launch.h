// Sets the game up in a new application, ready for its first frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "simulator/simulator.h"

struct LaunchOptions {
  // Values for the simulated service, as keys and values in the order given.
  std::vector<std::pair<std::string, std::string>> service;
  simulator::Answers answers = simulator::Answers::kOnThread;
};

void Launch(const LaunchOptions& options);
