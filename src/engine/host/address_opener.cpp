/*
 * Starts the opener as a child process and lists it until a poll finds that it has ended. Open
 * tells at once whether it could be started. How it ended comes out in Poll, which must go on
 * being called, both to run the failure actions and to reap the children.
 */
#include "engine/host/address_opener.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <utility>

#include "engine/core/error.h"

extern char** environ;

bool AddressOpener::Open(const std::string& address, Action onFailure) {
  std::string argument = address;
  std::array<char*, 3> arguments{program_.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (const int error =
          posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    ReportWarning(fmt::format("cannot open {}: {} cannot start ({})", address, program_,
                              std::strerror(error)));
    return false;
  }
  running_.push_back({pid, address, std::move(onFailure)});
  return true;
}

void AddressOpener::Poll() {
  std::vector<Action> failures;
  std::erase_if(running_, [&](Running& opener) {
    int status = 0;
    const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
    if (ended == 0) return false;
    // Death by a signal, a status other than 0 and an error from waitpid all count as failure.
    const bool isOpened = ended == opener.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!isOpened) {
      ReportWarning(fmt::format("cannot open {}: {} failed", opener.address, program_));
      if (opener.onFailure) failures.push_back(std::move(opener.onFailure));
    }
    return true;
  });
  // After the list is settled, since a failure may open another address.
  for (const Action& failure : failures) failure();
}
