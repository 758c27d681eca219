/*
 * Restarts the game at chosen local times to check when TimeRecord counts a new day and which
 * daily sign-in is open.
 */
#include "framework/saves/time_record.h"

#include "engine/platform/store.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kKey = "TimeRecordTimeData";

class TimeRecordTest : public EngineTest {
 protected:
  // Restarting first makes TimeRecord rely on what the previous start stored. The clock is set
  // before Init and CheckSave, so both work with the new time.
  TimeRecord& StartAt(const char* time) {
    Restart();
    wallclock::Drive(*LocalTime::Parse(time));
    TimeRecord::I().Init();
    TimeRecord::I().CheckSave();
    return TimeRecord::I();
  }
};

TEST_F(TimeRecordTest, TheFirstStartIsWrittenOnceInUtc) {
  TimeRecord& record = StartAt("2026-03-01T08:00:00");
  EXPECT_THAT(logged, testing::ElementsAre("LOAD JSON:TimeRecordTimeData:"));
  // The number is 2026-03-01 00:00 UTC in milliseconds, so the tests' local time runs eight hours
  // ahead.
  EXPECT_EQ(Store::Game().GetString(kKey),
            R"({"lastGameTime":1772323200000,"gameDays":0,"nextSignTime":-1,"signDays":-1})");
  // With the record erased, a second CheckSave would show any needless write.
  Store::Game().Erase(kKey);
  record.CheckSave();
  EXPECT_FALSE(Store::Game().Has(kKey));
}

TEST_F(TimeRecordTest, ADayBeginsAtLocalMidnight) {
  EXPECT_TRUE(StartAt("2026-03-01T07:00:00").isFirstLoginToday());
  EXPECT_FALSE(StartAt("2026-03-01T23:59:00").isFirstLoginToday());
  // Only two minutes have passed since the last start, but the date has changed.
  EXPECT_TRUE(StartAt("2026-03-02T00:01:00").isFirstLoginToday());
  EXPECT_THAT(Store::Game().GetString(kKey), testing::HasSubstr(R"("gameDays":1,)"));
}

TEST_F(TimeRecordTest, TheNextSignInOpensTheDayAfter) {
  StartAt("2026-03-01T10:00:00").SignDirty();
  TimeRecord::I().CheckSave();
  EXPECT_EQ(StartAt("2026-03-01T23:00:00").GetSignState(1), E_SignState::NoSign);

  // Sign-ins are indexed 0 to 6, so 7 is already over.
  const TimeRecord& record = StartAt("2026-03-02T00:00:00");
  EXPECT_EQ(record.GetSignState(0), E_SignState::Signed);
  EXPECT_EQ(record.GetSignState(1), E_SignState::Signing);
  EXPECT_EQ(record.GetSignState(6), E_SignState::NoSign);
  EXPECT_EQ(record.GetSignState(7), E_SignState::SignOver);
}

}  // namespace
