/*
 * Runs work in a forked copy of the process, gathers what the copy writes to standard error
 * through a pipe, and reports how it ended. The work can arm a timer that kills its own process.
 */
#include "soak/kills/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>

#include "engine/core/error.h"
#include "engine/platform/strings.h"

namespace {

constexpr unsigned kPatienceSeconds = 300;

[[noreturn]] void BeChild(int output, const std::function<void()>& work) {
  dup2(output, STDERR_FILENO);
  alarm(kPatienceSeconds);  // Ends a child that hangs.
  try {
    work();
  } catch (...) {
    ReportCaughtError();
    std::_Exit(EXIT_FAILURE);
  }
  // Without unwinding, since all that is on the stack belongs to the parent.
  std::_Exit(EXIT_SUCCESS);
}

std::string ReadToEnd(int input) {
  std::string text;
  char buffer[4096];
  for (ssize_t count = 0; (count = read(input, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(count));
  }
  return text;
}

}  // namespace

ChildReport RunInChild(const std::function<void()>& work) {
  int ends[2];
  if (pipe(ends) != 0) throw Error("cannot make a pipe");
  const pid_t child = fork();
  if (child < 0) throw Error("cannot start a process");
  if (child == 0) BeChild(ends[1], work);

  // The parent's copy of the writing end has to go, or the read below would never meet the end of
  // the pipe.
  close(ends[1]);
  // Read before waiting: a child that filled the pipe would block, and waitpid would never return.
  ChildReport report{.lines = Split(ReadToEnd(ends[0]), "\n")};
  report.lines.pop_back();  // Empty, or cut short by the kill.
  close(ends[0]);

  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by the alarm gets neither flag, since its signal is not SIGKILL.
  report.wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  report.hasSucceeded = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  return report;
}

void KillSelfAfter(std::chrono::nanoseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
  // 1.5 seconds become 1 second and 500,000,000 ns. A delay of zero would leave the timer unarmed.
  const itimerspec when{.it_value = {seconds.count(), (delay - seconds).count()}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 ||
      timer_settime(timer, 0, &when, nullptr) != 0) {
    throw Error("cannot set a timer");
  }
}
