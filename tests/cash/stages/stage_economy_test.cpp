/*
 * Pins the numbers of the stage economy: which stage, reward, popup and withdrawal amount follow
 * from a balance. The tests go through the FRBManager and FRBDataManager singletons, whose state
 * carries over from one call to the next within a test, so the order of calls is part of what is
 * checked. Table cases use AtBalance to jump from one balance to another, while the others let
 * CoinsDirty or repeated calls move the state on.
 */
#include <algorithm>

#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/store.h"
#include "support/engine_test.h"

namespace {

using namespace RBSDKWrapper;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

constexpr const char* kKey = "FRBDataRBSDKWrapper.FRBData";
// The limit ahead of a balance of 0: 300 yuan at 10,000 coins to the yuan.
constexpr int kFirstLimit = 3'000'000;

class StageEconomyTest : public EngineTest {
 protected:
  static FRBManager& Stages() { return FRBManager::I(); }
  static FRBDataManager& Saved() { return FRBDataManager::I(); }

  // Writing the total does not count as earning coins, so the stage is chosen anew explicitly
  // afterwards.
  static void AtBalance(int coins) {
    Stages().Init();
    Saved().set_coinsTotal(coins);
    Stages().RefreshConfigStage();
  }
};

TEST_F(StageEconomyTest, TheDistanceToTheNextLimitChoosesTheStage) {
  // The stage is the largest step that still fits into the distance. 1,100,000 leaves exactly
  // 1,900,000 and takes that step; one coin more leaves 1,899,999 and falls to 1,600,000. A
  // balance equal to a limit already aims at the next one, so 4,000,000 is measured against
  // 5,000,000. The last row has a distance of 2,150,000,000, which does not fit into 32 bits.
  for (const auto& [balance, stage] : {std::pair{0, 1'900'000},
                                       {1'100'000, 1'900'000},
                                       {1'100'001, 1'600'000},
                                       {2'850'000, 100'000},
                                       {2'999'000, 400},
                                       {2'999'950, 0},
                                       {kFirstLimit, 1'900'000},
                                       {4'000'000, 975'000},
                                       {25'000'000, 1'900'000},
                                       {-2'147'000'000, 1'900'000}}) {
    AtBalance(balance);
    EXPECT_EQ(Stages().configCur().coinsStage, stage) << balance;
  }
}

TEST_F(StageEconomyTest, ASecondInitKeepsTheTableAndUnsavedChanges) {
  AtBalance(100);
  Saved().CheckSave();
  // These 50 coins are not saved yet, so an Init that read the store again would bring the total
  // back to 100.
  Stages().CoinsDirty(50);
  Stages().Init();
  FRBConfig::I().Init();
  EXPECT_EQ(FRBConfig::I().fRBConfig().size(), 24u);
  EXPECT_EQ(Stages().coinsTotal(), 150);
}

TEST_F(StageEconomyTest, AVideoNeverPaysLessThanTheLevelDid) {
  AtBalance(0);
  int doubled = 0;
  for (int i = 0; i < 500; ++i) {
    const int level = Stages().GetPassLvCoins(), video = Stages().GetPassLvAdCoins();
    ASSERT_THAT(level, AllOf(Ge(50'000), Lt(70'000)));
    ASSERT_THAT(video, AllOf(Ge(level), Lt(105'000 + level)));
    // No level reward reaches 105,000, so such a video shows that the extra part is really paid at
    // times.
    doubled += video >= 105'000;
  }
  EXPECT_GT(doubled, 0);
}

TEST_F(StageEconomyTest, NearALimitOnlyEveryFewVideosPay) {
  AtBalance(kFirstLimit - 1'900);
  std::vector<int> paid(6);
  std::ranges::generate(paid, [] { return Stages().GetPassLvAdCoins(); });
  // With 1,900 coins to go, two videos pay nothing and the third pays 100, then the count starts
  // over.
  EXPECT_THAT(paid, ElementsAre(0, 0, 100, 0, 0, 100));
  EXPECT_EQ(Stages().GetPassLvCoins(), 0);
  EXPECT_EQ(Stages().CheckShowPassLvPopUp(), -1);
}

TEST_F(StageEconomyTest, ThePassLevelPopupComesAfterItsInterval) {
  AtBalance(kFirstLimit - 300'000);
  std::vector<int> due(8);
  std::ranges::generate(due, [] { return Stages().CheckShowPassLvPopUp(); });
  // Each call counts as one level. The fourth reports 1 and resets the count, so the next hit is
  // the eighth.
  EXPECT_THAT(due, ElementsAre(0, 0, 0, 1, 0, 0, 0, 1));
}

TEST_F(StageEconomyTest, VideosLowerTheRewardUntilTheStageChanges) {
  AtBalance(2'850'000);
  for (int i = 0; i < 3; ++i) Stages().CheckFRBDecrease();
  EXPECT_EQ(Stages().configCur().adCoinsBase, 15'000);
  // The lowered reward takes effect with the next change of coins, not with the videos themselves.
  Stages().CoinsDirty(100);
  EXPECT_EQ(Stages().configCur().adCoinsBase, 12'000);
  // This leaves 79,900 to the limit, below the 100,000 step, so the base comes from another stage.
  Stages().CoinsDirty(70'000);
  EXPECT_EQ(Stages().configCur().adCoinsBase, 3'200);
}

TEST_F(StageEconomyTest, TheTurntablePaysCoinsOnlyFarFromALimit) {
  using enum FRBManager::E_TurntableTargetType;
  AtBalance(1'800'000);
  EXPECT_EQ(Stages().GetTurntableTargetType(), WithdrawChance);
  AtBalance(0);
  EXPECT_EQ(Stages().GetTurntableTargetType(), Coin);
  EXPECT_EQ(Stages().GetTurntableTargetType(), Coin);
  for (int i = 0; i < 1000; ++i) Stages().GetTurntableTargetType();
  // For independent spins at 35% the standard deviation is about 15, so a margin of 90 hardly ever
  // fails by chance.
  EXPECT_NEAR(Saved().turntableCoinTimes(), 350, 90);
}

TEST_F(StageEconomyTest, AnExtraWithdrawalLiesAboveTheNextLimit) {
  struct Case {
    int distance, least, most;
  };
  // The closer the limit, the larger the surplus: 500 coins short of 3,000,000, the amount is at
  // least 5,200,000.
  for (const Case& c : {Case{1'000'000, 50'000, 300'000},
                        {10'000, 1'200'000, 1'600'000},
                        {500, 2'200'000, 2'600'000}}) {
    AtBalance(kFirstLimit - c.distance);
    const int amount = Stages().GetExtraWithdrawAmout();
    EXPECT_THAT(amount - kFirstLimit, AllOf(Ge(c.least), Lt(c.most))) << c.distance;
    // 100 coins make one fen, so the amount is a whole number of fen.
    EXPECT_EQ(amount % 100, 0);
  }
}

TEST_F(StageEconomyTest, ChancesComeEveryFewGames) {
  // The first number falls with each game and the flag marks a fresh interval: 52 games leave 5 of
  // 5, and 54 leave 3 of 5. The interval grows from 3 to 5 as games add up.
  for (const auto& [games, countdown] : {std::pair{0, ChanceCountdown{3, 3, true}},
                                         {4, {2, 3, false}},
                                         {15, {4, 4, true}},
                                         {52, {5, 5, true}},
                                         {54, {3, 5, false}}}) {
    EXPECT_EQ(FRBConfig::GetExtraWithdrawNeedGameTimes(games), countdown) << games;
  }
}

TEST_F(StageEconomyTest, AFullDayOfPacketsCountsTowardsALimit) {
  AtBalance(0);
  Saved().set_loginDays(2);
  EXPECT_EQ(Stages().GetStageInfo(123).state, -1);
  EXPECT_EQ(Stages().GetStageInfo(kFirstLimit).state, 1);
  // Only the first arrival at 80 adds a day. Going past it and coming back does not add another,
  // so 2 days become 3.
  for (int taken : {79, 80, 81, 80}) Saved().set_rbGainNums(taken);
  EXPECT_EQ(Saved().loginDays(), 3);
  EXPECT_EQ(Stages().GetStageInfo(kFirstLimit).state, 2);
  EXPECT_EQ(Stages().GetStageInfo(5'000'000).state, 1);
}

TEST_F(StageEconomyTest, TheRecordSurvivesARestartWithoutWhatHasExpired) {
  const std::int64_t now = wallclock::ToUtc(wallclock::Now());
  const std::int64_t past = now - 1000, ahead = now + 600'000;
  Stages().Init();
  // The second equal end time must not add a second chance.
  for (const std::int64_t end : {past, ahead, ahead}) Saved().AddExtraWithdrawChance(end);
  Saved().AddExtraWithdraw(past, 1);
  Saved().AddExtraWithdraw(ahead, 50'000);
  // An end time that is already taken keeps its first amount, 50,000.
  Saved().AddExtraWithdraw(ahead, 2);
  EXPECT_FALSE(Store::Game().Has(kKey));
  Saved().CheckSave();

  Restart();
  Stages().Init();
  Saved().CheckSave();
  EXPECT_THAT(Saved().extraWithdrawChanceList(), ElementsAre(ahead));
  EXPECT_THAT(Saved().extraWithdrawList(), ElementsAre(testing::Pair(ahead, 50'000)));
  Saved().CheckSave();
  EXPECT_THAT(Store::Game().GetString(kKey),
              testing::HasSubstr(R"("extraWithdrawList":{"keys":[)" + std::to_string(ahead) +
                                 R"(],"values":[50000]})"));
}

}  // namespace
