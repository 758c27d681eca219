// Records as JSON in the game's store. Every record of the game is saved and loaded through here.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/json.h"
#include "engine/platform/store.h"

// The store key of a record that is kept under a logical key. The type gives its own full name, as
//   static constexpr const char* kFullName = "Namespace.Outer+Inner";
template <class T>
std::string RecordKey(std::string_view logicalKey) {
  return std::string(logicalKey) + T::kFullName;
}

// Copies the key's text to "<storeKey>.unreadable", numbered from the second such text on, so that
// the next save does not destroy it, and warns.
void SetAsideUnreadable(std::string_view storeKey, std::string_view why);

template <Record T>
void SaveRecord(std::string_view storeKey, const T& record) {
  Store::Game().SetString(storeKey, json::Write(record));
}

// Replaces `record` as a whole. False, and `record` as it was, when nothing readable is stored.
template <Record T>
bool LoadRecord(std::string_view storeKey, T& record) {
  const std::string text = Store::Game().GetString(storeKey);
  if (text.empty()) return false;
  std::string why;
  std::optional<T> stored = json::Read<T>(text, &why);
  if (stored) {
    record = std::move(*stored);
  } else {
    SetAsideUnreadable(storeKey, why);
  }
  return stored.has_value();
}
