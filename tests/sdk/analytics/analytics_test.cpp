/*
 * Checks that reports reach Java in the right form, that one-time events stay reported across
 * restarts, and that timers send milliseconds. The one-time record lives in the game store as
 * JSON, so the tests restart the simulator, load the caches again and then look at both the Java
 * calls and the stored text.
 */
#include "sdk/analytics/analytics.h"

#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "sdk/sdk_test.h"

using namespace DorvNative::Analytics;

namespace {

using AnalyticsTest = SdkTest;

IAnalytics& Analytics() { return AnalyticsWrapper::Instance(); }

TEST_F(AnalyticsTest, ReportsReachJavaWithScoresAsFloats) {
  Analytics().HighestLevel(4);
  Analytics().HighestScore(90);
  Analytics().LevelStart(3);
  Analytics().LevelFail(3, 120);
  Analytics().LevelComplete(3, 150);
  Analytics().Report("key");
  Analytics().Report("key", 2);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("GA.highestLevel(4)", "GA.highestScore(90f)", "GA.levelStart(3)",
                          "GA.levelFail(3, 120f)", "GA.levelComplete(3, 150f)",
                          "GA.customerEvent('key')", "GA.customerEvent('key', 2)"));

  RestartWithSimulator();
  // Platform 0 has no Java side, so the report is dropped without a call.
  Device::Current().platform = 0;
  Analytics().Report("key");
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AnalyticsTest, ReportsOnceAcrossRunsAndEachImplementationKeepsItsOwnRecord) {
  Analytics().ReportOnce("a");
  Analytics().ReportOnce("a");
  BaseAnalytics::Instance().ReportOnce("b");
  RestartWithSimulator();
  // The restart loses what was in memory; loading brings back the stored record, and "a" is not
  // sent again.
  LoadAnalyticsCaches();
  Analytics().ReportOnce("a");
  Analytics().ReportOnce("b");
  BaseAnalytics::Instance().ReportOnce("c");
  BaseAnalytics::Instance().ReportOnce("b");
  // "b" is sent although the base implementation had recorded it, since the records are separate.
  // The base's own events make no Java call.
  EXPECT_THAT(TakeCalls(), ElementsAre("GA.customerEvent('a')", "GA.customerEvent('b')"));
  EXPECT_EQ(Store::Game().GetString("BvoAnalytics"), R"({"events":["a","b"]})");
  EXPECT_EQ(Store::Game().GetString("BaseAnalytics"), R"({"events":["b","c"]})");
}

TEST_F(AnalyticsTest, AnUnreadableRecordIsSetAside) {
  Store::Game().SetString("BvoAnalytics", "{broken");
  LoadAnalyticsCaches();
  Analytics().ReportOnce("a");
  EXPECT_EQ(Store::Game().GetString("BvoAnalytics"), R"({"events":["a"]})");
  EXPECT_EQ(Store::Game().GetString("BvoAnalytics.unreadable"), "{broken");
}

TEST_F(AnalyticsTest, ATimerMeasuresFromItsStartEachTime) {
  const LocalTime start = LocalTime::From({2026, 3, 1});
  wallclock::Drive(start);
  // Ending a timer that was never started reports nothing.
  Analytics().TimerEnd("load");
  Analytics().TimerStart("load");
  for (const double seconds : {1.5, 4.0}) {
    wallclock::Drive(start.PlusSeconds(seconds));
    // Ending does not restart the timer: the second report is 4000, not 2500.
    Analytics().TimerEnd("load");
  }
  EXPECT_THAT(TakeCalls(),
              ElementsAre("GA.customerEvent('load', 1500)", "GA.customerEvent('load', 4000)"));
}

}  // namespace
