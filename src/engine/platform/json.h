// Records as JSON text. A field is a bool, a number, an enum, a string, a record, or a vector or
// optional of those.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/record.h"

namespace json {

// One compact object. Doubles read back exactly; an empty optional is written as null.
template <Record T>
std::string Write(const T& record);

// A missing or null member keeps its default, an unknown one is ignored, and a number given as text
// reads as a number. Text that is empty, malformed, nested too deeply or wrongly typed yields
// nothing, with the reason in `why`.
template <Record T>
std::optional<T> Read(std::string_view text, std::string* why = nullptr);

// `text` as a JSON string, quotes included.
std::string Quote(std::string_view text);

}  // namespace json
