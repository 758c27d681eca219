// A dictionary that a record can hold. It is written as {"keys":[...],"values":[...]}.
#pragma once

#include <map>
#include <vector>

#include "engine/platform/record.h"

template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
 public:
  using std::map<TKey, TValue>::map;

  // The entries as of the last write or read.
  std::map<TKey, TValue> ToDictionary() const {
    std::map<TKey, TValue> entries;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      entries.emplace(keys[i], values[i]);
    }
    return entries;
  }

  void BeforeWrite() {
    keys.clear();
    values.clear();
    keys.reserve(this->size());
    values.reserve(this->size());
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  void AfterRead() { std::map<TKey, TValue>::operator=(ToDictionary()); }

  RECORD_FIELDS(keys, values)

 private:
  std::vector<TKey> keys;
  std::vector<TValue> values;
};
