/*
 * Parses text by the type of the field it is meant for: strings are taken as they are, numbers
 * share one template, and booleans match a few words.
 */
#include "framework/tools/field_text.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/strings.h"

namespace {

template <class T>
bool ParseNumberField(std::string_view text, T& field) {
  const std::optional<T> number = ParseNumber<T>(text);
  // Written only on success, so a default set beforehand survives bad text.
  if (number) field = *number;
  return number.has_value();
}

}  // namespace

bool ParseField(std::string_view text, std::string& field) {
  field = text;
  return true;
}

bool ParseField(std::string_view text, int& field) { return ParseNumberField(text, field); }
bool ParseField(std::string_view text, float& field) { return ParseNumberField(text, field); }
bool ParseField(std::string_view text, double& field) { return ParseNumberField(text, field); }

bool ParseField(std::string_view text, bool& field) {
  const auto is = [text](std::string_view word) {
    // Only the text is lowered, so the words compared with it must be in lower case.
    return std::ranges::equal(Trim(text), word, {},
                              [](unsigned char c) { return std::tolower(c); });
  };
  const bool isTrue = is("true") || is("1");
  if (!isTrue && !is("false") && !is("0")) return false;
  field = isTrue;
  return true;
}
