#include "engine/platform/clock.h"

#include <fmt/core.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/strings.h"

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr int kLastYear = 9999;

std::int64_t ToMs(double seconds) { return std::llround(seconds * kMsPerSecond); }

// Takes a number off the front of `text`, and after it one of `separators` if there are any.
bool TakeField(std::string_view& text, int& field, std::string_view separators) {
  text = Trim(text);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
  if (error != std::errc() || field < 0 || field > kLastYear) return false;
  text.remove_prefix(end - text.data());
  if (separators.empty()) return text.empty();
  if (separators.front() != ' ') text = Trim(text);
  if (text.empty() || separators.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

struct DrivenClock {
  std::atomic<bool> on = false;
  std::atomic<std::int64_t> utcAtLaunch = 0, zoneOffset = 0;
};

const DrivenClock* Driven() {
  return Application::Exists() && Global<DrivenClock>().on ? &Global<DrivenClock>() : nullptr;
}

// How far local time is ahead of UTC at that instant.
std::int64_t ZoneOffset(std::int64_t utc) {
  if (const DrivenClock* driven = Driven()) return driven->zoneOffset;
  const std::time_t seconds = utc / kMsPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * kMsPerSecond : 0;
}

}  // namespace

LocalTime LocalTime::From(Fields fields) {
  const chrono::sys_days date(chrono::year(fields.year) / fields.month / fields.day);
  const chrono::milliseconds sinceEpoch = date.time_since_epoch() + chrono::hours(fields.hour) +
                                          chrono::minutes(fields.minute) +
                                          chrono::seconds(fields.second);
  return {sinceEpoch.count()};
}

LocalTime::Fields LocalTime::Split() const {
  const std::int64_t midnight = Midnight().ms;
  const chrono::year_month_day date(chrono::sys_days(chrono::days(midnight / kMsPerDay)));
  const auto seconds = static_cast<int>((ms - midnight) / kMsPerSecond);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
  Fields fields;
  if (!TakeField(text, fields.year, "/-") || !TakeField(text, fields.month, "/-") ||
      !TakeField(text, fields.day, " T") || !TakeField(text, fields.hour, ":") ||
      !TakeField(text, fields.minute, ":") || !TakeField(text, fields.second, "")) {
    return std::nullopt;
  }
  // A time that does not exist, such as 30 February, spills over into another.
  const LocalTime time = From(fields);
  return time.Split() == fields ? std::optional(time) : std::nullopt;
}

std::string LocalTime::Text() const {
  std::string text;
  AppendText(text);
  return text;
}

void LocalTime::AppendText(std::string& text) const {
  const auto [year, month, day, hour, minute, second] = Split();
  fmt::format_to(std::back_inserter(text), "{}/{}/{} {}:{:02}:{:02}", year, month, day, hour,
                 minute, second);
}

LocalTime LocalTime::Midnight() const { return {ms - (ms % kMsPerDay + kMsPerDay) % kMsPerDay}; }

LocalTime LocalTime::PlusSeconds(double seconds) const { return {ms + ToMs(seconds)}; }

namespace wallclock {

std::int64_t UtcNow() {
  if (const DrivenClock* driven = Driven()) return driven->utcAtLaunch + ToMs(RealTime());
  return chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch())
      .count();
}

LocalTime Now() { return ToLocal(UtcNow()); }

// The offset depends on the instant that is sought, so the first look-up is only a guess at it.
std::int64_t ToUtc(LocalTime time) { return time.ms - ZoneOffset(time.ms - ZoneOffset(time.ms)); }

LocalTime ToLocal(std::int64_t utc) { return {utc + ZoneOffset(utc)}; }

void Drive(LocalTime now, int utcOffsetMinutes) {
  auto& driven = Global<DrivenClock>();
  driven.zoneOffset = utcOffsetMinutes * kMsPerMinute;
  driven.utcAtLaunch = now.ms - driven.zoneOffset - ToMs(RealTime());
  driven.on = true;
}

}  // namespace wallclock
