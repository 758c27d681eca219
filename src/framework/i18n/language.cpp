/*
 * Turns languages into their codes and back, and finds the language of a device's tag.
 */
#include "framework/i18n/language.h"

#include <array>

namespace DorvUtils::I18n {
namespace {

using enum LanguageCode;

// Stands in the order of LanguageCode, because both directions use the enum's value as the index:
// ZH is 1, and so is the place of "ZH". A new language needs the same place in both.
constexpr std::array<std::string_view, kLanguageCount> kNames{"EN", "ZH", "TW", "RU", "ES", "PT",
                                                              "FR", "DE", "JP", "KO", "ID", "TH"};

// Chinese counts only where the tag tells which script it is written in.
constexpr std::pair<std::string_view, LanguageCode> kTags[] = {
    {"fr", FR},    {"de", DE},      {"id", ID},    {"ja", JP},      {"pt", PT},
    {"ru", RU},    {"es", ES},      {"th", TH},    {"zh-Hans", ZH}, {"zh-CN", ZH},
    {"zh-SG", ZH}, {"zh-Hant", TW}, {"zh-TW", TW}, {"zh-HK", TW},   {"zh-MO", TW}};

}  // namespace

std::string_view NameOf(LanguageCode language) { return kNames.at(static_cast<size_t>(language)); }

std::optional<LanguageCode> ParseLanguage(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<LanguageCode>(found - kNames.begin());
}

LanguageCode LanguageOfTag(std::string_view tag) {
  for (const auto& [start, language] : kTags) {
    // The "-" keeps a longer code from matching by its first letters: "pt-BR" gives PT, but "ptx"
    // ends at EN.
    if (tag == start || (tag.starts_with(start) && tag[start.size()] == '-')) return language;
  }
  return EN;
}

}  // namespace DorvUtils::I18n
