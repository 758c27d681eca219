/*
 * Keeps the live record and, beside it, a copy of what was stored last, as a record and as text.
 * Save copies the live record over and Write turns that copy into JSON. SaveSignTime goes through
 * the copy instead, so live changes that were not saved stay out of the store.
 */
#include "framework/saves/game_save.h"

#include <string_view>
#include <utility>

#include "engine/core/error.h"
#include "engine/platform/json.h"
#include "engine/platform/store.h"
#include "framework/saves/save_manager.h"
#include "framework/saves/save_repair.h"

namespace {

constexpr const char* kLogicalKey = "game";
// Room for the longest quit time, so that noting one takes nothing new.
constexpr size_t kLongestDate = std::string_view("2026/12/31 23:59:59").size();

void AssignDate(std::string& field, std::string_view date) {
  field.reserve(kLongestDate);
  field = date;
}

}  // namespace

const std::string& GameSave::Key() {
  static const std::string key = RecordKey<SaveData>(kLogicalKey);
  return key;
}

void GameSave::Save() {
  // Comes before the copy is taken, so that what the listeners change is stored as well.
  BeforeEachSave()(Data());
  GameSave& self = Instance();
  self.stored_ = Data();
  self.Write();
}

void GameSave::Write() {
  json::WriteInto(storedText_, *stored_);
  Store::Game().SetString(Key(), storedText_);
  // An empty signTime can grow by 19 characters at the next quit, and the room for that is taken
  // now.
  storedText_.reserve(storedText_.size() + kLongestDate);
}

void GameSave::SaveSignTime(std::string_view signTime) {
  GameSave& self = Instance();
  // Someone else has written the record since this run did, or this run has not yet.
  if (!self.stored_ || !Store::Game().Holds(Key(), self.storedText_)) {
    self.stored_ = ReadStored();
    if (!self.stored_) return;
  }
  AssignDate(Data().signTime, signTime);
  AssignDate(self.stored_->signTime, signTime);
  self.Write();
}

std::optional<GameSave::SaveData> GameSave::ReadStored() {
  return json::Read<SaveData>(Store::Game().GetString(Key()));
}

void GameSave::Load() {
  GameSave& self = Instance();
  const std::string& key = Key();
  const bool isFirst = !std::exchange(self.hasLoaded_, true);
  self.lostOldGame_ = isFirst && !Store::Game().DamagedCopy().empty();

  // LoadRecord returns false both for no text and for an unreadable one, and only the second means
  // a lost game.
  const bool hasText = !Store::Game().GetString(key).empty();
  SaveData stored;
  if (!LoadRecord(key, stored)) {
    self.lostOldGame_ = self.lostOldGame_ || hasText;
    return;
  }
  Data() = Repaired(stored);
  // A sound game comes back equal, so a difference means a repair. The store keeps the old record
  // until the next save.
  if (Data() != stored) ReportWarning("the saved game was impossible and has been repaired");
}

void GameSave::Init() { SaveManager::Instance().DeleteAll(); }

std::int64_t GameSave::GetTimeStamp() { return SaveManager::GetTimeStamp(); }

std::int64_t GameSave::GetTimeStampOffsetNow(std::int64_t timeStamp) {
  return SaveManager::GetTimeStampOffsetNow(timeStamp);
}
