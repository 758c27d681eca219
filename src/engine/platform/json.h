// Records as JSON text. A field is a bool, a number, an enum, a string, a record, or a vector or
// optional of those.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json_fields.h"
#include "engine/platform/record.h"

namespace json {

// Writes over `text`, reusing its room, so that a record written again and again into the same
// text takes nothing from the heap as long as its texts need no escape and it does not outgrow it.
template <Record T>
void WriteInto(std::string& text, const T& record) {
  detail::Writer writer(text);
  detail::WriteField(writer, record);
}

// One compact object. Doubles read back exactly; an empty optional is written as null.
template <Record T>
std::string Write(const T& record) {
  std::string text;
  WriteInto(text, record);
  return text;
}

// A missing or null member keeps its default (but null empties an optional), an unknown one is
// ignored, and a number given as text reads as a number. Text that is empty, malformed, nested too
// deeply or wrongly typed yields nothing, with the reason in `why`.
template <Record T>
std::optional<T> Read(std::string_view text, std::string* why = nullptr) {
  std::optional<T> record(T{});
  const auto fill = [](detail::Node root, void* target) {
    detail::ReadField(root, *static_cast<T*>(target));
  };
  if (!detail::Parse(text, fill, &*record, why)) record.reset();
  return record;
}

// `text` as a JSON string, quotes included.
std::string Quote(std::string_view text);

}  // namespace json
