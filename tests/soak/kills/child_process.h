// A copy of this process, to do work that it may not survive.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct ChildReport {
  // The whole lines that it wrote to standard error.
  std::vector<std::string> lines;
  bool wasKilled = false;
  bool hasSucceeded = false;
};

// Returns when the child has ended. An error that leaves `work` is written as a line and fails it.
ChildReport RunInChild(const std::function<void()>& work);

// Has the kernel send this process SIGKILL, wherever it is by then.
void KillSelfAfter(std::chrono::nanoseconds delay);
