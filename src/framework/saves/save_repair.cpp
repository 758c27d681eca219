#include "framework/saves/save_repair.h"

#include <algorithm>
#include <cmath>

namespace {

using SaveData = GameSave::SaveData;

// Cuts or pads the list to the board, and notes the fish that were beyond it.
void FitToBoard(std::vector<int>& list, int blank, std::vector<int>& strays) {
  for (size_t i = kCellCount; i < list.size(); ++i) {
    if (IsFishLevel(list[i])) strays.push_back(list[i]);
  }
  list.resize(kCellCount, blank);
}

void RepairBoard(SaveData& game) {
  std::vector<int> strays;
  FitToBoard(game.levelNowList, kEmptyCell, strays);
  FitToBoard(game.fishInPoorList, kNoFish, strays);

  for (int i = 0; i < kCellCount; ++i) {
    int& cell = game.levelNowList[i];
    int& swimmer = game.fishInPoorList[i];
    if (IsFishLevel(swimmer) && !IsFishLevel(cell)) {
      cell = kPondCell;
      continue;
    }
    if (IsFishLevel(swimmer)) strays.push_back(swimmer);
    swimmer = kNoFish;
    if (!IsFishLevel(cell) && cell != kGiftCell) cell = kEmptyCell;
  }

  // A fish without a cell of its own takes a free one, the best fish first.
  std::ranges::sort(strays, std::greater());
  for (const int level : strays) {
    const auto free = std::ranges::find(game.levelNowList, kEmptyCell);
    if (free != game.levelNowList.end()) *free = level;
  }

  game.cellNowNum = static_cast<int>(std::ranges::count(game.levelNowList, kPondCell));
}

// Keeps the popups that this game can owe: each fish level up to the unlocked one once, and a
// dragon no more often than it is counted.
void RepairOwedUnlocks(SaveData& game) {
  std::vector<int> kept;
  for (const int owed : game.unlockOwedList) {
    const int dragon = owed - kFirstDragonId;
    const bool isDragon = dragon >= 0 && dragon < kDragonCount;
    const bool isPossible = isDragon ? std::ranges::count(kept, owed) < game.dragonNumList[dragon]
                                     : IsFishLevel(owed) && owed <= game.unLockLevel &&
                                           std::ranges::count(kept, owed) == 0;
    if (isPossible) kept.push_back(owed);
  }
  game.unlockOwedList = std::move(kept);
}

}  // namespace

SaveData Repaired(SaveData game) {
  const SaveData fresh;
  RepairBoard(game);
  game.unLockLevel = std::clamp(game.unLockLevel, 0, kTopFishLevel);
  game.coins = std::isfinite(game.coins) ? std::max(game.coins, 0.0) : fresh.coins;
  if (game.mixTargetCount < 1) game.mixTargetCount = fresh.mixTargetCount;
  game.mixCount = std::clamp(game.mixCount, 0, game.mixTargetCount - 1);
  game.dragonNumList.resize(kDragonCount, 0);
  for (int& count : game.dragonNumList) count = std::max(count, 0);
  RepairOwedUnlocks(game);
  return game;
}
