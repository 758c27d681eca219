/*
 * Checks how local times are read and written, how a driven clock runs and how the system's zone
 * is followed. A LocalTime counts the milliseconds shown by a local clock and knows no zone, so
 * the step to UTC is left to wallclock.
 */
#include "engine/platform/clock.h"

#include <ctime>

#include "support/engine_test.h"

namespace {

constexpr std::int64_t kMsPerHour = kMsPerDay / 24;

TEST(LocalTimeText, ReadsEachWrittenFormAndNothingElse) {
  for (const char* text : {"2021/9/5 20:38:16", "2021 / 9 / 5 20:38:16", "2021-09-05T20:38:16"}) {
    EXPECT_EQ(LocalTime::Parse(text), LocalTime{1'630'874'296'000}) << text;
  }
  // The second time lies one second before 1970, so its count is negative.
  for (const char* text : {"2024/2/29 0:00:05", "1969/12/31 23:59:59"}) {
    EXPECT_EQ(LocalTime::Parse(text).value().Text(), text);
  }
  // Month 257 would turn into 1 if it were cut to eight bits, and the last year does not fit in
  // 32.
  for (const char* text :
       {"", "soon", "2021/9/5", "2021/2/29 0:00:00", "2021/257/5 0:00:00", "2021/9/5 24:00:00",
        "2021/9/5 1:-2:03", "2021/9/5 1:02:03 PM", "99999999999/9/5 1:02:03"}) {
    EXPECT_FALSE(LocalTime::Parse(text)) << text;
  }
}

using WallClock = EngineTest;

TEST_F(WallClock, ADrivenClockFollowsTheUncappedFramesInItsOwnZone) {
  const LocalTime start = LocalTime::From({2026, 3, 1, 23, 30});
  Wait(1);
  wallclock::Drive(start, -90);
  EXPECT_EQ(wallclock::Now(), start);
  // The zone is 90 minutes behind UTC, so 23:30 there is 1:00 of the next day in UTC.
  EXPECT_EQ(wallclock::UtcNow(), start.ms + kMsPerHour * 3 / 2);
  EXPECT_EQ(wallclock::ToUtc(start), wallclock::UtcNow());

  app->Frame(3600);
  EXPECT_EQ(wallclock::Now().Text(), "2026/3/2 0:30:00");
  EXPECT_EQ(wallclock::Now().Midnight(), start.Midnight().PlusDays(1));
}

TEST(WallClockDeathTest, TheSystemZoneIsFollowedAcrossAChangeToSummerTime) {
  const auto offsetsInHours = [] {
    // Set in the child process of the death test, so the other tests keep their own zone. Summer
    // time starts on the last Sunday of March, here the 29th, between the two hours tried.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    for (const int hour : {1, 3}) {
      const LocalTime time = LocalTime::From({2026, 3, 29, hour, 30});
      std::cerr << (time.ms - wallclock::ToUtc(time)) / kMsPerHour << ';';
    }
    // Leaves without running destructors or exit handlers; cerr is unbuffered, so its text is
    // already out.
    _exit(0);
  };
  EXPECT_EXIT(offsetsInHours(), testing::ExitedWithCode(0), "^1;2;$");
}

}  // namespace
