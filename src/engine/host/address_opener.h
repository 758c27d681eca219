// Hands an address to the desktop's opener, xdg-open, and hears whether it could open it: the
// opener ends with a failure when no program takes the address, as where there is no browser.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/core/handle.h"

class AddressOpener {
 public:
  explicit AddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  // The address is the opener's one argument, never read by a shell. False when the opener
  // cannot be started; when it fails later, a later Poll runs `onFailure`.
  bool Open(const std::string& address, Action onFailure);
  // Hears from the openers that have ended since.
  void Poll();

 private:
  struct Running {
    pid_t pid;
    std::string address;
    Action onFailure;
  };

  std::string program_;
  std::vector<Running> running_;
};
