// Keeps any record under a logical key and its type's full name; see RecordKey.
#pragma once

#include <cstdint>

#include "engine/platform/clock.h"
#include "framework/saves/stored_record.h"
#include "framework/singletons/singleton.h"

class SaveManager : public DorvUtils::Singleton<SaveManager> {
 public:
  template <Record T>
  void Save(std::string_view key, const T& data) {
    SaveRecord(RecordKey<T>(key), data);
  }

  template <Record T>
  void Load(std::string_view key, T& data) {
    LoadRecord(RecordKey<T>(key), data);
  }

  template <Record T>
  bool HasSave(std::string_view key) const {
    return !Store::Game().GetString(RecordKey<T>(key)).empty();
  }

  template <Record T>
  std::string SaveAsJson(const T& data) const {
    return json::Write(data);
  }

  template <Record T>
  void LoadFromJson(std::string_view /*key*/, T& data, std::string_view jsonData) const {
    if (std::optional<T> read = json::Read<T>(jsonData)) data = std::move(*read);
  }

  // Both erase every key of the store.
  void Init() { DeleteAll(); }
  void DeleteAll() { Store::Game().EraseAll(); }

  // Milliseconds since 1970 on the local clock face, not in UTC.
  static std::int64_t GetTimeStamp() { return wallclock::Now().ms; }
  static std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp) {
    return GetTimeStamp() - timeStamp;
  }
};
