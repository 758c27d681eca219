// The saved game. Everyone changes the one live record in place and then calls GameSave::Save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/record.h"
#include "framework/singletons/singleton.h"

inline constexpr int kCellCount = 8;
inline constexpr int kDragonCount = 5;
// Fish levels run from 0 to here, and are shown one higher.
inline constexpr int kTopFishLevel = 33;
// Dragon k has the row kFirstDragonId + k of the fish table.
inline constexpr int kFirstDragonId = kTopFishLevel + 1;

// What a cell holds when it is not a fish's level.
inline constexpr int kEmptyCell = -1;
inline constexpr int kPondCell = -2;  // Its fish is swimming in the pond.
inline constexpr int kGiftCell = -3;  // The chest or the coin fish.
// A free place in the pond.
inline constexpr int kNoFish = -1;

constexpr bool IsFishLevel(int value) { return value >= 0 && value <= kTopFishLevel; }

class GameSave : public DorvUtils::Singleton<GameSave> {
 public:
  struct SaveData {
    static constexpr const char* kFullName = "GameSave+SaveData";

    int unLockLevel = 0;
    int cellMaxNum = kCellCount;
    int cellNowNum = 0;  // Fish in the pond.
    double coins = 3000;
    std::vector<int> levelNowList = std::vector<int>(kCellCount, kEmptyCell);
    // By cell: the level of its fish in the pond.
    std::vector<int> fishInPoorList = std::vector<int>(kCellCount, kNoFish);
    std::string signTime;                                  // When the game was last left.
    std::string autoMixEndTime = "2021 / 9 / 5 20:38:16";  // The last auto-merge video.
    int mixCount = 0;                                      // Merges towards the next red packet.
    int fakeRPNum = 0;                                     // 10,000 to a yuan.
    int mixTargetCount = 8;
    int showVideoCount = 0;
    std::vector<int> dragonNumList = std::vector<int>(kDragonCount, 0);
    std::string dragonActivityTimer;  // When the dragon activity was first opened.
    int autoMixCount = 20;            // Auto-merges left.
    bool isTutorial = false;          // True once it is done.
    int RedPackgeAdNum = 0;
    bool isFirstWithdrawTip = false;  // True once it was shown.
    // The unlock popups that a merge has brought and the player has not yet answered, oldest
    // first, so that a kill or a relogin does not lose them: a fish level, or kFirstDragonId + k
    // for dragon k, which is counted already.
    std::vector<int> unlockOwedList;

    bool operator==(const SaveData&) const = default;

    RECORD_FIELDS(unLockLevel, cellMaxNum, cellNowNum, coins, levelNowList, fishInPoorList,
                  signTime, autoMixEndTime, mixCount, fakeRPNum, mixTargetCount, showVideoCount,
                  dragonNumList, dragonActivityTimer, autoMixCount, isTutorial, RedPackgeAdNum,
                  isFirstWithdrawTip, unlockOwedList)
  };

  static SaveData& Data() { return Instance().data_; }
  // Each save tells these first, with the live record: the place for what every save must carry.
  static Event<SaveData&>& BeforeEachSave() { return Instance().beforeSave_; }
  static void Save();
  // Notes the quit time in the live record and in the stored one, whose other fields stay as they
  // were last saved. Nothing when no readable record is stored. After a save, as long as nothing
  // else has written the record, this takes nothing from the heap.
  static void SaveSignTime(std::string_view signTime);
  // The record as it is stored, if it reads, with the live one left alone.
  static std::optional<SaveData> ReadStored();
  // The live record stays when nothing readable is stored. An impossible one is repaired.
  static void Load();
  // The last Load met an old game that could not be read, which is kept aside: its text in the
  // store, or the whole store in a file of its own when that was damaged as this run opened it.
  static bool LostOldGame() { return Instance().lostOldGame_; }

  // Erases every key of the store.
  static void Init();
  // Milliseconds since 1970 on the local clock face, not in UTC.
  static std::int64_t GetTimeStamp();
  static std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp);

 private:
  static const std::string& Key();
  // Stores `stored_`, written into the room of the text stored before.
  void Write();

  SaveData data_;
  Event<SaveData&> beforeSave_;
  // The record as this run stored it last, and its text.
  std::optional<SaveData> stored_;
  std::string storedText_;
  bool lostOldGame_ = false;
  bool hasLoaded_ = false;
};
