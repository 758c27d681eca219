// The languages that the game can be localised into.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace DorvUtils::I18n {

enum class LanguageCode { EN, ZH, TW, RU, ES, PT, FR, DE, JP, KO, ID, TH };
inline constexpr int kLanguageCount = static_cast<int>(LanguageCode::TH) + 1;

// The names are the codes of the tables and of the store.
std::string_view NameOf(LanguageCode language);
std::optional<LanguageCode> ParseLanguage(std::string_view name);

// For a device's language tag, such as "pt-BR". EN for one that the game does not follow.
LanguageCode LanguageOfTag(std::string_view tag);

// The first of the entries whose `field` is the language, or null.
template <class Entry>
const Entry* EntryOf(LanguageCode language, const std::vector<Entry>& entries,
                     LanguageCode Entry::*field = &Entry::language) {
  const auto found = std::ranges::find(entries, language, field);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace DorvUtils::I18n
