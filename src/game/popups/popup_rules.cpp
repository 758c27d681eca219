/*
 * Works out the amounts, limits and texts that popups show, from the saved game and a time passed
 * in. Nothing is kept between calls, and only RenewAutoMixVideos changes the game it is given.
 */
#include "game/popups/popup_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/board/board_rules.h"

namespace rules {
namespace {

int DragonKinds(const Game& game) {
  return static_cast<int>(std::ranges::count_if(game.dragonNumList, [](int n) { return n > 0; }));
}

std::string DateText(LocalTime time) {
  const LocalTime::Fields date = time.Split();
  return fmt::format("{:04}.{:02}.{:02}", date.year, date.month, date.day);
}

}  // namespace

OfflinePay OfflineEarnings(const Game& game, LocalTime now) {
  constexpr double kShare = 0.5;
  // A missing or unreadable time counts as now, which gives 0 seconds and no pay, as does a clock
  // set back. An income of 10 over 3600 seconds pays 18000.
  const double seconds = now.SecondsSince(LocalTime::Parse(game.signTime).value_or(now));
  if (seconds <= 0) return {};
  return {seconds, std::floor(board::PondIncome(game) * seconds * kShare)};
}

std::string AbsenceText(double seconds) {
  // Odd seconds are dropped: 3725 seconds are 62 minutes, shown as 1 hour and 2 minutes.
  const auto minutes = static_cast<std::int64_t>(seconds / 60);
  return fmt::format("{}小时{}分钟", minutes / 60, minutes % 60);
}

double UnlockCoins(int level) {
  constexpr int kLevelsBelow = 4;
  constexpr double kEarlyCoins = 600;
  // Level 4 still gives 600; level 5 gives twice the price of level 1.
  return level <= kLevelsBelow ? kEarlyCoins : 2 * board::PriceOf(level - kLevelsBelow);
}

int LastRowOnSale(int unLockLevel) { return std::max(unLockLevel - 2, 0); }

int FirstRowInSight(int unLockLevel) { return std::max(unLockLevel - 5, 0); }

bool RenewAutoMixVideos(Game& game, LocalTime now) {
  const std::optional<LocalTime> lastVideo = LocalTime::Parse(game.autoMixEndTime);
  // Without a readable last time the count is renewed at once. It returns to the default of a new
  // Game.
  if (lastVideo && now < lastVideo->PlusDays(1)) return false;
  game.autoMixCount = Game().autoMixCount;
  return true;
}

bool IsCollected(const Game& game, int fishId) {
  return IsFishLevel(fishId) ? fishId <= game.unLockLevel
                             : game.dragonNumList.at(fishId - kFirstDragonId) > 0;
}

// Levels count from 0, hence the added one.
int CollectedCount(const Game& game) { return game.unLockLevel + 1 + DragonKinds(game); }

float DragonPercent(const Game& game) {
  constexpr float kPerLevel = 100.0f / 40;
  const int kinds = DragonKinds(game);
  // One dragon kind switches the scale, which then reaches 100 when all kinds are owned. Before
  // that, level 20 gives 50.
  return kinds > 0 ? static_cast<float>(100 - kDragonCount + kinds)
                   : static_cast<float>(game.unLockLevel) * kPerLevel;
}

std::string DragonPeriodText(LocalTime start) {
  constexpr int kDays = 30;
  return DateText(start) + "-" + DateText(start.PlusDays(kDays));
}

float LevelAwardFill(int unLockLevel) {
  float fill = 0;
  for (const AwardStop& stop : kAwardStops) {
    // The last stop reached wins, so the stops must ascend.
    if (unLockLevel >= stop.level) fill = stop.fill;
  }
  return fill;
}

}  // namespace rules
