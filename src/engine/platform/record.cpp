/*
 * Cuts a comma-separated list one trimmed name at a time: "a, b" yields "a", leaving " b".
 */
#include "engine/platform/record.h"

#include "engine/platform/strings.h"

std::string_view detail::TakeFieldName(std::string_view& names) {
  const size_t comma = names.find(',');
  const std::string_view first = names.substr(0, comma);
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return Trim(first);
}
