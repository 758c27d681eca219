// Sets the game up in a new application, ready for its first frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct LaunchOptions {
  // Values for the simulated service, as keys and values in the order given.
  std::vector<std::pair<std::string, std::string>> service;
};

void Launch(const LaunchOptions& options);
