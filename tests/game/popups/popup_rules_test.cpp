/*
 * Checks the arithmetic behind the popups without starting the game: each case fills a bare
 * `rules::Game`, calls one rule and compares the result. Rules that depend on time are given the
 * fixed `kNow`, so the dates in the tables are to be read against it.
 */
#include "game/popups/popup_rules.h"

#include <set>

#include "game/board/board_rules.h"
#include "support/engine_test.h"

namespace {

using PopupRulesTest = EngineTest;

const LocalTime kNow = LocalTime::From({2026, 3, 1, 12, 30, 0});

TEST_F(PopupRulesTest, AnAbsencePaysHalfThePondsIncomeAndNeverLessThanNothing) {
  // Levels 1 and 3 earn 2 + 8 = 10 a second; over 9000 seconds that is 90000, of which half is
  // paid. The 59 seconds of the second row would give 29.5, cut to 29. A time of leaving in the
  // future or one that cannot be parsed pays 0.
  const struct {
    std::vector<int> pond;
    const char* left;
    double coins;
    const char* text;
  } cases[] = {
      {{1, kNoFish, 3}, "2026/3/1 10:00:00", 45000, "2小时30分钟"},
      {{0}, "2026/3/1 12:29:01", 29, "0小时0分钟"},
      {{33}, "2026/2/19 12:30:00", 8589934592.0 * 432000, "240小时0分钟"},
      {{3}, "2026/3/1 13:00:00", 0, "0小时0分钟"},
      {{3}, "yesterday", 0, "0小时0分钟"},
  };
  for (const auto& c : cases) {
    rules::Game game;
    game.fishInPoorList = c.pond;
    game.signTime = c.left;
    const rules::OfflinePay pay = rules::OfflineEarnings(game, kNow);
    EXPECT_EQ(pay.coins, c.coins) << c.left;
    EXPECT_EQ(rules::AbsenceText(pay.seconds), c.text);
  }
}

TEST_F(PopupRulesTest, FiguresThatFollowTheBestFish) {
  // The last row on sale lies two below the best fish and the first in sight three above that,
  // neither going below 0: best 15 gives 13 and 10. The award fill moves in steps, so 14 still has
  // the value of 5.
  const struct {
    int best, lastOnSale, firstInSight;
    double unlockCoins;
    float awardFill;
  } cases[] = {
      {0, 0, 0, 600, 0},           {1, 0, 0, 600, 0},         {4, 2, 0, 600, 0},
      {5, 3, 0, 460, 0.12f},       {7, 5, 2, 2440, 0.12f},    {14, 12, 9, 828000, 0.12f},
      {15, 13, 10, 1906000, 0.4f}, {25, 23, 20, 7.9e9, 0.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.best);
    EXPECT_EQ(rules::LastRowOnSale(c.best), c.lastOnSale);
    EXPECT_EQ(rules::FirstRowInSight(c.best), c.firstInSight);
    EXPECT_EQ(rules::UnlockCoins(c.best), c.unlockCoins);
    EXPECT_EQ(rules::LevelAwardFill(c.best), c.awardFill);
  }
}

TEST_F(PopupRulesTest, CollectionsCountKindsOfDragonAndNotDragons) {
  // Best 20 means 21 kinds of fish, and two kinds of dragon make 23. Four dragons of one kind add
  // just 1 to the 34 fish.
  const struct {
    int best;
    std::vector<int> dragons;
    int collected;
    float percent;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}, 1, 0},
      {33, {0, 0, 0, 0, 0}, 34, 82.5f},
      {33, {0, 0, 0, 4, 0}, 35, 96},
      {20, {1, 0, 2, 0, 0}, 23, 97},
  };
  for (const auto& c : cases) {
    rules::Game game;
    game.unLockLevel = c.best;
    game.dragonNumList = c.dragons;
    EXPECT_EQ(rules::CollectedCount(game), c.collected);
    EXPECT_EQ(rules::DragonPercent(game), c.percent);
  }
}

TEST_F(PopupRulesTest, ADragonIsOfANewKindUntilThreeAreOwned) {
  // With two kinds owned only the other three can be drawn; with three owned, only those three.
  const std::pair<std::vector<int>, std::set<int>> cases[] = {
      {{0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
      {{5, 0, 0, 1, 0}, {1, 2, 4}},
      {{1, 2, 0, 1, 0}, {0, 1, 3}},
  };
  for (const auto& [owned, possible] : cases) {
    rules::Game game;
    game.dragonNumList = owned;
    std::set<int> drawn;
    // Enough draws that each possible kind should turn up, since the sets must match exactly.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(board::RandomDragon(game));
    EXPECT_EQ(drawn, possible);
  }
}

TEST_F(PopupRulesTest, AutoMergeVideosComeBackAWholeDayAfterTheLast) {
  // Exactly 24 hours renews the count to 20, while one second less keeps the 3. A date in the
  // future keeps it too, but an unreadable one renews it.
  const std::pair<const char*, int> cases[] = {
      {"2026/2/28 12:30:00", 20}, {"2026/2/28 12:30:01", 3}, {"2027/1/1 0:00:00", 3}, {"?", 20}};
  for (const auto& [lastVideo, left] : cases) {
    rules::Game game;
    game.autoMixEndTime = lastVideo;
    game.autoMixCount = 3;
    rules::RenewAutoMixVideos(game, kNow);
    EXPECT_EQ(game.autoMixCount, left) << lastVideo;
  }
}

}  // namespace
