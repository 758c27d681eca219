#include "framework/saves/game_save.h"

#include <utility>

#include "engine/core/error.h"
#include "framework/saves/save_manager.h"
#include "framework/saves/save_repair.h"

namespace {

constexpr const char* kLogicalKey = "game";

}  // namespace

void GameSave::Save() {
  BeforeEachSave()(Data());
  SaveRecord(RecordKey<SaveData>(kLogicalKey), Data());
}

void GameSave::SaveSignTime(const std::string& signTime) {
  std::optional<SaveData> stored = ReadStored();
  if (!stored) return;
  Data().signTime = stored->signTime = signTime;
  SaveRecord(RecordKey<SaveData>(kLogicalKey), *stored);
}

std::optional<GameSave::SaveData> GameSave::ReadStored() {
  return json::Read<SaveData>(Store::Game().GetString(RecordKey<SaveData>(kLogicalKey)));
}

void GameSave::Load() {
  GameSave& self = Instance();
  const std::string key = RecordKey<SaveData>(kLogicalKey);
  const bool isFirst = !std::exchange(self.hasLoaded_, true);
  self.lostOldGame_ = isFirst && !Store::Game().DamagedCopy().empty();

  const bool hasText = !Store::Game().GetString(key).empty();
  SaveData stored;
  if (!LoadRecord(key, stored)) {
    self.lostOldGame_ = self.lostOldGame_ || hasText;
    return;
  }
  Data() = Repaired(stored);
  if (Data() != stored) ReportWarning("the saved game was impossible and has been repaired");
}

void GameSave::Init() { SaveManager::Instance().DeleteAll(); }

std::int64_t GameSave::GetTimeStamp() { return SaveManager::GetTimeStamp(); }

std::int64_t GameSave::GetTimeStampOffsetNow(std::int64_t timeStamp) {
  return SaveManager::GetTimeStampOffsetNow(timeStamp);
}
