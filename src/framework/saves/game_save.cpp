#include "framework/saves/game_save.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/platform/json.h"
#include "engine/platform/store.h"
#include "framework/saves/save_manager.h"
#include "framework/saves/save_repair.h"

namespace {

constexpr const char* kLogicalKey = "game";

}  // namespace

const std::string& GameSave::Key() {
  static const std::string key = RecordKey<SaveData>(kLogicalKey);
  return key;
}

void GameSave::Save() {
  BeforeEachSave()(Data());
  Instance().Write(json::Write(Data()), Data().signTime);
}

void GameSave::Write(std::string text, std::string_view signTime) {
  constexpr std::string_view kField = "\"signTime\":";
  // Every quote inside a text is escaped, so this can only be the field itself.
  const std::string value = json::Quote(signTime);
  const size_t field = text.find(fmt::format("{}{}", kField, value));
  signTimeAt_ = field == std::string::npos ? field : field + kField.size() + 1;
  signTimeLength_ = value.size() - 2;
  Store::Game().SetString(Key(), text);
  storedText_ = std::move(text);
  // Room for the longest date, so that writing the quit time into it takes nothing new.
  storedText_.reserve(storedText_.size() + std::string_view("2026/12/31 23:59:59").size());
}

void GameSave::SaveSignTime(std::string_view signTime) {
  GameSave& self = Instance();
  // A date needs no escape; anything else takes the long way.
  const bool isPlain = std::ranges::all_of(
      signTime, [](char letter) { return letter >= ' ' && letter != '"' && letter != '\\'; });
  if (isPlain && self.signTimeAt_ != std::string::npos &&
      Store::Game().Holds(Key(), self.storedText_)) {
    self.storedText_.replace(self.signTimeAt_, self.signTimeLength_, signTime);
    self.signTimeLength_ = signTime.size();
    Data().signTime = signTime;
    Store::Game().SetString(Key(), self.storedText_);
    return;
  }
  std::optional<SaveData> stored = ReadStored();
  if (!stored) return;
  Data().signTime = stored->signTime = signTime;
  self.Write(json::Write(*stored), signTime);
}

std::optional<GameSave::SaveData> GameSave::ReadStored() {
  return json::Read<SaveData>(Store::Game().GetString(Key()));
}

void GameSave::Load() {
  GameSave& self = Instance();
  const std::string& key = Key();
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
