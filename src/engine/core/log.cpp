/*
 * Writes lines to standard error and passes them to the application's observer, if it has one. The
 * switch belongs to the application, so a new one starts with the log off.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/application.h"

namespace {

struct LogState {
  std::atomic<bool> enabled = false;
  std::mutex observing;
};

std::string_view Prefix(LogLevel level) {
  if (level == LogLevel::kInfo) return "";
  return level == LogLevel::kWarning || level == LogLevel::kReportedWarning ? "warning: "
                                                                            : "error: ";
}

}  // namespace

void SetLogEnabled(bool enabled) { Global<LogState>().enabled = enabled; }

bool IsLogEnabled() { return Application::Exists() && Global<LogState>().enabled; }

void WriteLog(LogLevel level, std::string_view line) {
  if (level >= LogLevel::kReportedWarning || IsLogEnabled()) {
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
  }
  if (!Application::Exists()) return;
  if (const LogObserver& observer = Application::Current().Options().logObserver) {
    // Lets one thread at a time into the observer. The mutex is not recursive, so an observer must
    // not log.
    const std::lock_guard lock(Global<LogState>().observing);
    observer(level, line);
  }
}
