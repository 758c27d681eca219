// The texts of every language by key, and the three kinds of file that they are read from.
#pragma once

#include <map>
#include <string>

#include "framework/i18n/language.h"

struct TextAsset;

namespace DorvUtils::I18n {

// A line or a column that names no language is skipped with a warning.
class Lexicon {
 public:
  // A row to a key and a column to a language. Starts every language afresh.
  void ReadWordTable(const TextAsset& file);
  // A line "^key", then a line "code<tab>text" for each language.
  void ReadSections(const TextAsset& file);
  // A row to an item; row 1 gives each column's language. Makes the keys "file.id.column" and
  // "file.key.column".
  void ReadList(const TextAsset& file);

  bool Knows(LanguageCode language) const { return languages_.contains(language); }
  const std::string* Find(LanguageCode language, std::string_view key) const;

 private:
  std::map<LanguageCode, std::map<std::string, std::string, std::less<>>> languages_;
};

}  // namespace DorvUtils::I18n
