/*
 * Writes an advanced save straight into the stored data, then starts the game on it at a fixed
 * time and plays fifteen seconds.
 */
#include "driver/late_game.h"

#include <numeric>

#include "driver/driver.h"
#include "framework/saves/game_save.h"
#include "framework/saves/stored_record.h"

void StoreLateGame(Driver& driver) {
  GameSave::SaveData save;
  save.isTutorial = true;
  save.unLockLevel = kTopFishLevel;
  save.coins = 5e13;
  save.cellNowNum = kCellCount;
  save.levelNowList.assign(kCellCount, kPondCell);
  // Levels rise by one per slot, so slot kCellCount - 1 holds kTopFishLevel.
  std::iota(save.fishInPoorList.begin(), save.fishInPoorList.end(), kTopFishLevel + 1 - kCellCount);

  driver.Store(RecordKey<GameSave::SaveData>("game"), json::Write(save));
  driver.StoreInt("Signin", 1);
}

void StartLateGame(Driver& driver) {
  StoreLateGame(driver);
  driver.Service("newUser", "false");
  driver.Clock("2026-03-01T10:00:00");
  driver.Start();
  driver.Wait(15);
}
