/*
 * Checks the red packet manager's rules without going through its windows: the new day, the stored
 * record, the balances, signing, quests, play time and the lottery tables. A test prepares the
 * record or the clock, calls Start or Enter, and then works on the manager and its data. Data is
 * the live state, so a value written there counts at once, while Stored reads back what was saved.
 * Kill followed by Start stands for a restart, and what was stored before is still there.
 */
#include "cash/legacy/legacy_test.h"
#include "cash/legacy/lottery_data.h"

namespace DorvNative::RedPacket {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using RedpacketManagerTest = LegacyTest;

TEST_F(RedpacketManagerTest, TheFirstStartAfterThreeOnANewDayClearsTheDayAndSaves) {
  // The fields hold values other than their defaults, so one that the new day forgets to clear
  // shows up in the comparison.
  const RedpacketData busyDay{.rollAmount = 2,
                              .dailyDay = 3,
                              .hasDailySigned = true,
                              .dataInitalDay = kToday,
                              .todayPlaySeconds = 600,
                              .todayPassLevel = 1,
                              .todayOpenRedpacket = 2,
                              .todayBuyItem = 3,
                              .todayRequestWithdraw = 4,
                              .isTodayFistCountDown = true,
                              .todayOpenCountDownHbNub = 5,
                              .countDownHbStamp = 6,
                              .realTxTimeStamp = 7,
                              .questStep = {2, 0, 0, 1, 0, 0}};
  // The count of signed days and the withdrawal stamp outlive the day, the day number moves on to
  // 20514, and the rest falls back to defaults.
  const RedpacketData nextDay{.dailyDay = 3, .dataInitalDay = kToday + 1, .realTxTimeStamp = 7};
  // A clock set back, a late hour of the same day and 02:59 of the next leave the record alone.
  // The day turns at 03:00.
  const std::pair<const char*, RedpacketData> starts[] = {{"2026-02-27T12:00:00", busyDay},
                                                          {"2026-03-01T23:00:00", busyDay},
                                                          {"2026-03-02T02:59:00", busyDay},
                                                          {"2026-03-02T03:00:00", nextDay}};
  // Stored once, before the loop: each start works on what the one before has left, so an early
  // reset would spoil the cases after it.
  Store("recpacket_data", json::Write(busyDay));
  for (const auto& [time, expected] : starts) {
    Clock(time);
    Start();
    EXPECT_EQ(json::Write(Stored()), json::Write(expected)) << time;
    Kill();
  }
}

TEST_F(RedpacketManagerTest, ADamagedRecordDoesNotStopTheStart) {
  // The day is kToday, so the steps are not cleared as those of an old day. A short list is filled
  // with zeros to six entries, a long one is cut to six, and text that does not parse gives the
  // defaults.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {R"({"dataInitalDay":20513,"questStep":[2,1]})", {2, 1, 0, 0, 0, 0}},
      {R"({"dataInitalDay":20513,"questStep":[1,1,1,1,1,-4,9,9]})", {1, 1, 1, 1, 1, -4}},
      {"{broken", {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [text, steps] : cases) {
    Store("recpacket_data", text);
    Start();
    EXPECT_EQ(Data().questStep, steps) << text;
    // In the second case the step of this quest is -4, and its target is still read as the first
    // one, 1.
    EXPECT_EQ(Manager().GetQuestTotalList()[kBuyItemsQuest], 1) << text;
    Kill();
  }
  // The broken text is kept under a key of its own.
  EXPECT_THAT(Saved("recpacket_data.unreadable"), HasSubstr("{broken"));
}

TEST_F(RedpacketManagerTest, MirrorsTheBalancesFromTheStartOn) {
  Service("coins", "1200");
  Service("redPackets", "25000");
  Enter();
  EXPECT_EQ(Data().coins, 1200);
  // 25000 units at 10000 to the yuan are 2.5 yuan.
  EXPECT_FLOAT_EQ(Data().money, 2.5f);

  Sdk().GetRedpacket(nullptr);
  Sdk().GetTaskReward(0, 0, false, nullptr);
  // The rewards are answered later, so the balances are compared after a wait.
  Wait(0.5);
  EXPECT_GT(Data().coins, 1200);
  EXPECT_EQ(Data().coins, Sdk().GetCoins());
  EXPECT_GT(Data().money, 2.5f);
  EXPECT_FLOAT_EQ(Data().money, Sdk().GetTotal());
}

TEST_F(RedpacketManagerTest, SignsOnceADayAndStartsAnewAfterSevenDays) {
  Store("recpacket_data", R"({"dailyDay":6})");
  Start();
  EXPECT_TRUE(Manager().SignDaily());
  EXPECT_EQ(Stored().dailyDay, 7);
  // A second signing on the same day is refused.
  EXPECT_FALSE(Manager().SignDaily());
  Kill();

  Clock("2026-03-02T10:00:00");
  Start();
  // Seven signed days make a full round, so the next day begins at 0.
  EXPECT_EQ(Data().dailyDay, 0);
  // The clock now stands on kToday + 1. A currentDay equal to it bars the signing, and one of the
  // day before allows it.
  Data().currentDay = kToday + 1;
  EXPECT_FALSE(Manager().CanDailySign());
  Data().currentDay = kToday;
  EXPECT_TRUE(Manager().CanDailySign());
}

TEST_F(RedpacketManagerTest, AQuestPaysEachTargetOnceAndThenKeepsItsLast) {
  Start();
  // 299 seconds are four whole minutes, one short of the first target of five, and 300 reach it.
  Data().todayPlaySeconds = 299;
  Data().todayPassLevel = 3;
  Data().todayOpenRedpacket = 2;
  EXPECT_THAT(Manager().GetQuestValueList(), ElementsAre(4, 3, 2, 0, 0, 0));
  EXPECT_FALSE(Manager().CheckQuestTips());
  EXPECT_FALSE(Manager().CompleteQuest(kPlayMinutesQuest));

  Data().todayPlaySeconds = 300;
  EXPECT_TRUE(Manager().CheckQuestTips());
  EXPECT_TRUE(Manager().CompleteQuest(kPlayMinutesQuest));
  // The claim has moved the target on to ten minutes, which five do not meet.
  EXPECT_FALSE(Manager().CompleteQuest(kPlayMinutesQuest));

  Data().todayRequestWithdraw = 9;
  // Nine requests exceed both targets of this quest, yet each call claims just one: two rounds
  // succeed and the third finds nothing left. The claim comes last in a round because it changes
  // what the two checks before it see.
  for (const bool isLeft : {true, true, false}) {
    EXPECT_EQ(Manager().IsCompleteQuest(kWithdrawQuest), !isLeft);
    EXPECT_EQ(Manager().CheckQuestTips(), isLeft);
    EXPECT_EQ(Manager().CompleteQuest(kWithdrawQuest), isLeft);
  }
  // A quest with its targets used up goes on showing its last, here the 2 of the withdrawals,
  // instead of reading past the list.
  EXPECT_THAT(Manager().GetQuestTotalList(), ElementsAre(10, 5, 3, 1, 2, 1));
  // Numbers just outside the range, -1 and kQuestCount, are refused at either end.
  EXPECT_FALSE(Manager().CompleteQuest(-1));
  EXPECT_FALSE(Manager().IsCompleteQuest(kQuestCount));
}

TEST_F(RedpacketManagerTest, TheWatchAnnouncesEachChangeOfACounterOnce) {
  Start();
  Hear("OnQuestRefresh");
  // Coins are not a quest counter, so their change is not announced.
  ++Data().coins;
  Manager().WatchQuestCounters();
  EXPECT_THAT(TakeHeard(), ElementsAre());
  ++Data().todayBuyItem;
  Manager().WatchQuestCounters();
  // The first call has taken note of the new value, so this one finds no change.
  Manager().WatchQuestCounters();
  EXPECT_THAT(TakeHeard(), ElementsAre("OnQuestRefresh"));
}

TEST_F(RedpacketManagerTest, PlayTimeRoundsHalvesToEvenAndCountsOnlyTheGame) {
  Start();
  // Ending a record that was never started gives 0.
  EXPECT_EQ(Manager().EndRecord("game"), 0);
  const struct {
    const char* tag;
    int ms, seconds;
  } spans[] = {{"game", 1500, 2},
               {"game", 2500, 2},
               {"game", 2501, 3},
               {"game", -9000, 0},
               {"shop", 5000, 0}};
  // 1.5 and 2.5 seconds both round to the even 2, while 2.501 becomes 3. A clock that runs
  // backwards adds nothing, and neither does a tag other than "game".
  for (const auto& [tag, ms, seconds] : spans) {
    Data().todayPlaySeconds = 100;
    Manager().StartRecord(tag);
    wallclock::Drive({wallclock::Now().ms + ms});
    // The span comes back in unrounded milliseconds, even a negative one. The rounding concerns
    // the added seconds alone.
    EXPECT_EQ(Manager().EndRecord(tag), ms);
    EXPECT_EQ(Data().todayPlaySeconds, 100 + seconds) << tag << ' ' << ms;
  }
  EXPECT_THAT(TakeLog(), Contains("游戏时长1.5"));
}

TEST_F(RedpacketManagerTest, TellsTheLocalTime) {
  Clock("2026-03-01T04:05:06");
  Start();
  EXPECT_EQ(RedpacketManager::GetNowTime(), "2026-03-01     04:05:06 ");
  EXPECT_EQ(RedpacketManager::GetCurrentDay(), kToday);
  // The stamps are in milliseconds and the part of a second is dropped: 2999 give 2.
  EXPECT_EQ(RedpacketManager::GetStampAmongSeconds(RedpacketManager::GetTimeStamp() - 2999), 2);
}

TEST_F(RedpacketManagerTest, TheStartFillsTheLotteryTables) {
  Start();
  for (const auto& stages :
       {LotteryData::LotteryStageCache_Init(), LotteryData::LotteryStageCache_Phone60(),
        LotteryData::LotteryStageCache_Phone95(), LotteryData::LotteryStageCache_Cash90()}) {
    // The chances of a table are percentages, so they have to add up to 100.
    int percent = 0;
    for (const LotteryStage& stage : stages) percent += stage.probability;
    EXPECT_EQ(percent, 100);
  }
  EXPECT_THAT(LotteryData::LotteryStageCache_Cash90().at(2),
              testing::FieldsAre(2, PropKind::MassCoin, 68));
  // A number without a kind of its own becomes None.
  EXPECT_EQ(LotteryData::IntConvertToEnum(8), PropKind::None);
}

}  // namespace
}  // namespace DorvNative::RedPacket
