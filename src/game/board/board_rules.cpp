/*
 * Applies the player's moves to the saved game, checking first and writing afterwards, so that a
 * refused move leaves no trace. levelNowList holds a fish's level or a special marker for each
 * cell. A fish sent to the pond leaves the pond marker there and keeps its level in fishInPoorList
 * at the same index, while cellNowNum goes up by one. Prices and incomes are read from the fish
 * table.
 */
#include "game/board/board_rules.h"

#include <algorithm>

#include "framework/tables/config_manager.h"
#include "framework/tools/capped.h"
#include "framework/tools/my_random.h"

using DorvUtils::MyRandom;

namespace board {
namespace {

constexpr int kMixTargetStep = 2;
constexpr int kLastGrowingMixTarget = 35;
constexpr int kMostDragonKinds = 3;
// How far the buy button and the chest lag behind the highest level.
constexpr int kLevelLag = 4;

bool IsCell(int cell) { return cell >= 0 && cell < kCellCount; }

// Tests the range before the list is read, so callers may pass any cell number.
bool Holds(const Game& game, int cell, int value) {
  return IsCell(cell) && game.levelNowList[cell] == value;
}

bool HasFish(const Game& game, Seen fish) {
  return IsFishLevel(fish.level) && Holds(game, fish.cell, fish.level);
}

std::vector<int> EmptyCells(const Game& game) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (Holds(game, cell, kEmptyCell)) cells.push_back(cell);
  }
  return cells;
}

std::optional<int> FillLowestEmptyCell(Game& game, int level) {
  const std::vector<int> empty = EmptyCells(game);
  if (empty.empty()) return std::nullopt;
  game.levelNowList[empty.front()] = level;
  return empty.front();
}

// True when the count has come full circle.
bool CountMerge(Game& game) {
  if (++game.mixCount < game.mixTargetCount) return false;
  game.mixCount = 0;
  // The target grows by 2 each time it is reached, as long as it is at most 35: from 35 it goes to
  // 37 and stays there.
  if (game.mixTargetCount <= kLastGrowingMixTarget) game.mixTargetCount += kMixTargetStep;
  return true;
}

// Relies on Drop having checked that both cells hold a fish of this level. Two fish of the top
// level leave both cells empty and bring a dragon.
DropResult Merge(Game& game, Seen fish, int targetCell) {
  DropResult merge{.kind = DropResult::Kind::kMerged, .earnsRedPacket = CountMerge(game)};
  game.levelNowList[fish.cell] = kEmptyCell;
  if (fish.level == kTopFishLevel) {
    game.levelNowList[targetCell] = kEmptyCell;
    merge.dragon = GrantDragon(game);
    game.unlockOwedList.push_back(OwedDragon(*merge.dragon));
    return merge;
  }
  game.levelNowList[targetCell] = fish.level + 1;
  // Merging two fish of level 4 while the highest is 4 unlocks 5. Had 5 been reached before, no
  // popup would be owed.
  if (game.unLockLevel <= fish.level) {
    merge.unlockedLevel = ++game.unLockLevel;
    game.unlockOwedList.push_back(game.unLockLevel);
  }
  return merge;
}

const CSVFishData& RowOf(int level) { return ConfigManager::Instance().GetFishDataForIndex(level); }

}  // namespace

DropResult Drop(Game& game, Seen fish, Seen target) {
  const bool isOntoEmpty = target.level == kEmptyCell && Holds(game, target.cell, kEmptyCell);
  if (fish.cell == target.cell || !HasFish(game, fish)) return {};
  // The target must still be the empty cell or the very fish that the player saw.
  if (!isOntoEmpty && !HasFish(game, target)) return {};

  if (fish.level == target.level) return Merge(game, fish, target.cell);
  // With an empty target the swap amounts to a move.
  std::swap(game.levelNowList[fish.cell], game.levelNowList[target.cell]);
  return {isOntoEmpty ? DropResult::Kind::kMoved : DropResult::Kind::kSwapped};
}

void SettleUnlock(Game& game, int owed) {
  std::vector<int>& list = game.unlockOwedList;
  // Removes a single entry, so a dragon owed twice has to be settled twice.
  if (const auto found = std::ranges::find(list, owed); found != list.end()) list.erase(found);
}

int RandomDragon(const Game& game) {
  std::vector<int> owned, missing;
  for (int kind = 0; kind < kDragonCount; ++kind) {
    (game.dragonNumList[kind] > 0 ? owned : missing).push_back(kind);
  }
  // With two kinds owned the draw is among the missing ones, with three among the owned. The list
  // drawn from must not be empty, which holds as long as there are at least three kinds in all.
  return *MyRandom::List(std::ssize(owned) < kMostDragonKinds ? missing : owned);
}

int GrantDragon(Game& game) {
  const int kind = RandomDragon(game);
  CountUp(game.dragonNumList[kind]);
  return kind;
}

Purchase CheckPurchase(const Game& game, double price) {
  // The price comes first, so a player short of both coins and room is told about the coins.
  if (game.coins < price) return Purchase::kTooDear;
  return EmptyCells(game).empty() ? Purchase::kNoRoom : Purchase::kPossible;
}

std::optional<int> Buy(Game& game, int level, double price) {
  if (!IsFishLevel(level) || CheckPurchase(game, price) != Purchase::kPossible) return std::nullopt;
  // Room has been checked by now, so coins are taken only when a cell is there to fill.
  game.coins -= price;
  return FillLowestEmptyCell(game, level);
}

bool Sell(Game& game, Seen fish, double price) {
  if (!HasFish(game, fish)) return false;
  game.levelNowList[fish.cell] = kEmptyCell;
  game.coins += price / 2;
  return true;
}

int BuyLevel(const Game& game) { return std::max(game.unLockLevel - kLevelLag, 0); }

bool IsPondFull(const Game& game) { return game.cellNowNum > kCellCount; }

bool SendToPond(Game& game, Seen fish) {
  if (!HasFish(game, fish) || IsPondFull(game)) return false;
  // The marker keeps the cell taken, so the fish can later return to the same place.
  game.levelNowList[fish.cell] = kPondCell;
  game.fishInPoorList[fish.cell] = fish.level;
  ++game.cellNowNum;
  return true;
}

bool TakeFromPond(Game& game, Seen fish) {
  // Holds has to come first, as it also guards the index into fishInPoorList.
  if (!Holds(game, fish.cell, kPondCell) || game.fishInPoorList[fish.cell] != fish.level) {
    return false;
  }
  game.levelNowList[fish.cell] = fish.level;
  game.fishInPoorList[fish.cell] = kNoFish;
  --game.cellNowNum;
  return true;
}

std::optional<int> GiveFish(Game& game, Seen fish) {
  if (!IsFishLevel(fish.level)) return std::nullopt;
  // A cell outside the board counts as taken too, and the fish goes to the lowest empty one.
  if (!Holds(game, fish.cell, kEmptyCell)) return FillLowestEmptyCell(game, fish.level);
  game.levelNowList[fish.cell] = fish.level;
  return fish.cell;
}

std::optional<int> PlaceGift(Game& game) {
  const std::optional<int> cell = MyRandom::List(EmptyCells(game));
  if (cell) game.levelNowList[*cell] = kGiftCell;
  return cell;
}

bool OpenGift(Game& game, int cell, int contents) {
  if (!Holds(game, cell, kGiftCell)) return false;
  game.levelNowList[cell] = contents;
  return true;
}

int RandomChestLevel(const Game& game) {
  const int lowest = game.unLockLevel - kLevelLag;
  // The upper bound is left out of the draw: a highest level of 10 gives 6 or 7, and one below 4
  // gives 0.
  return lowest < 0 ? 0 : MyRandom::Range(lowest, lowest + 2);
}

std::pair<int, int> FindPair(const Game& game) {
  for (int from = kCellCount - 1; from >= 0; --from) {
    for (int to = 0; to < kCellCount; ++to) {
      // Looks for the level of `from` in another cell; an empty `from` fails the level test in
      // HasFish. If only cells 1, 5 and 8 hold equal fish, the result is (8, 1).
      if (to != from && HasFish(game, {to, game.levelNowList[from]})) return {from, to};
    }
  }
  return {-1, -1};
}

double PondIncome(const Game& game) {
  double income = 0;
  for (const int level : game.fishInPoorList) {
    if (level != kNoFish) income += RowOf(level).reward;
  }
  return income;
}

// The reward is per second and `hour` is the lap's length in seconds, so 3 and 8 give 24 coins.
double LapIncome(int level) { return RowOf(level).reward * RowOf(level).hour; }

void PayLap(Game& game, double income) {
  game.coins += income;
  // Adds 1 to 4, as the 5 is left out.
  CountUp(game.fakeRPNum, MyRandom::Range(1, 5));
}

double PriceOf(int level) { return RowOf(level).price; }

float LapSeconds(int level) { return RowOf(level).hour; }

}  // namespace board
