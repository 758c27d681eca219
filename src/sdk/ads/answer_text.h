// Reading the service's JSON answers.
#pragma once

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/platform/json.h"

namespace DorvNative::Ads {

// Makes a bare array the member `key` of an object, which is what a record is read from.
inline std::string Framed(std::string_view key, std::string_view array) {
  return fmt::format(R"({{"{}":{}}})", key, array);
}

// An answer that is empty or unreadable is reported, and yields nothing.
template <Record T>
std::optional<T> ReadAnswer(std::string_view text) {
  std::string why;
  std::optional<T> record = json::Read<T>(text, &why);
  if (!record) {
    ReportWarning(fmt::format("dropped an unreadable {} answer: {}", TypeName(typeid(T)), why));
  }
  return record;
}

}  // namespace DorvNative::Ads
