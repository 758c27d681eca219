// The game's log, which can be switched off. Safe to write from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The last two come from ReportWarning and ReportError, and are written while the log is off too.
enum class LogLevel { kInfo, kWarning, kError, kReportedWarning, kReportedError };

// Hears every line, whether the log is on or not.
using LogObserver = std::function<void(LogLevel, std::string_view)>;

void SetLogEnabled(bool enabled);
bool IsLogEnabled();
void WriteLog(LogLevel level, std::string_view line);

// A flag as the log spells it.
constexpr const char* BoolText(bool flag) { return flag ? "True" : "False"; }

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}
