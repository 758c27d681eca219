// The figures behind the popups and the collections, as plain functions of the saved game.
#pragma once

#include <string>

#include "engine/platform/clock.h"
#include "framework/saves/game_save.h"

namespace rules {

using Game = GameSave::SaveData;

struct OfflinePay {
  double seconds = 0;
  double coins = 0;  // Whole.
};
// Half the pond's income since `signTime`. Nothing when that is unreadable or still to come.
OfflinePay OfflineEarnings(const Game& game, LocalTime now);
// As "2小时30分钟".
std::string AbsenceText(double seconds);

double UnlockCoins(int level);

int LastRowOnSale(int unLockLevel);
// The row at the top of the shop when it opens.
int FirstRowInSight(int unLockLevel);

// Restores the day's auto-merge videos a whole day after the last one. True when it did.
bool RenewAutoMixVideos(Game& game, LocalTime now);

// The fish map has an entry for every row of the fish table: the fish, then the dragons.
inline constexpr int kMapEntries = kFirstDragonId + kDragonCount;
bool IsCollected(const Game& game, int fishId);
int CollectedCount(const Game& game);

// How far the dragon activity has come, from 0 to 100.
float DragonPercent(const Game& game);
// As "2026.03.01-2026.03.31".
std::string DragonPeriodText(LocalTime start);

// The level-award bar stops at one of these for each award, from the fish level that earns it.
struct AwardStop {
  int level;
  float fill;
};
inline constexpr AwardStop kAwardStops[] = {{5, 0.12f}, {15, 0.4f}, {25, 0.7f}, {35, 1}};
float LevelAwardFill(int unLockLevel);

}  // namespace rules
