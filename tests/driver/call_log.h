// A record of the calls that the game makes across the Java bridge.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class CallLog {
 public:
  // Listens to the current application, which must not outlive this.
  void Attach();
  // Each as the JSON array [method, arguments...], with listeners left out.
  std::vector<std::string> Take();

 private:
  std::mutex mutex_;
  std::vector<std::string> calls_;
};
