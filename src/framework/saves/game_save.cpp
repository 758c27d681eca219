#include "framework/saves/game_save.h"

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
  const std::string key = RecordKey<SaveData>(kLogicalKey);
  std::optional<SaveData> stored = json::Read<SaveData>(Store::Game().GetString(key));
  if (!stored) return;
  Data().signTime = stored->signTime = signTime;
  SaveRecord(key, *stored);
}

void GameSave::Load() {
  SaveData stored;
  if (!LoadRecord(RecordKey<SaveData>(kLogicalKey), stored)) return;
  Data() = Repaired(stored);
  if (Data() != stored) ReportWarning("the saved game was impossible and has been repaired");
}

void GameSave::Init() { SaveManager::Instance().DeleteAll(); }

std::int64_t GameSave::GetTimeStamp() { return SaveManager::GetTimeStamp(); }

std::int64_t GameSave::GetTimeStampOffsetNow(std::int64_t timeStamp) {
  return SaveManager::GetTimeStampOffsetNow(timeStamp);
}
