// The wall clock, which a test can take over, and dates as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::int64_t kMsPerDay = std::int64_t{24} * 60 * 60 * 1000;

// A reading of the device's own clock face: milliseconds since 1970-01-01 00:00 local time.
struct LocalTime {
  std::int64_t ms = 0;

  struct Fields {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const Fields&) const = default;
  };
  static LocalTime From(Fields fields);
  Fields Split() const;

  // Reads what Text writes, with or without spaces round the slashes, and 2026-03-01T10:00:00.
  static std::optional<LocalTime> Parse(std::string_view text);
  // As "2021/9/5 20:38:16".
  std::string Text() const;
  // The same at the end of `text`, in the room that it has.
  void AppendText(std::string& text) const;

  LocalTime Midnight() const;  // The start of this day.
  LocalTime PlusSeconds(double seconds) const;
  LocalTime PlusDays(int days) const { return {ms + days * kMsPerDay}; }
  double SecondsSince(LocalTime earlier) const {
    return static_cast<double>(ms - earlier.ms) / 1000;
  }

  auto operator<=>(const LocalTime&) const = default;
};

// Safe from any thread.
namespace wallclock {

// Milliseconds since 1970-01-01 00:00 UTC.
std::int64_t UtcNow();
LocalTime Now();

std::int64_t ToUtc(LocalTime time);
LocalTime ToLocal(std::int64_t utc);

// From here on the clock starts at `now` and advances only with the frames (uncapped), in a zone
// that is `utcOffsetMinutes` ahead of UTC. It lasts as long as the application: to carry the
// time over a restart, read Now before it and Drive again after it.
void Drive(LocalTime now, int utcOffsetMinutes = 8 * 60);

}  // namespace wallclock
