/*
 * Fills one map of texts for each language from three layouts of file, and looks texts up there.
 * ReadWordTable has to come before the other two, since it empties what they add to. When a key
 * comes twice, tables and lists keep the earlier text, while sections put the later one in its
 * place.
 */
#include "framework/i18n/lexicon.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/strings.h"
#include "framework/tables/csv_helper.h"
#include "framework/tables/text_asset.h"

namespace DorvUtils::I18n {
namespace {

using EasyCSV::CsvHelper;
using EasyCSV::CsvTable;

// An empty code is no fault: it marks what carries no language.
std::optional<LanguageCode> LanguageIn(const TextAsset& file, std::string_view code) {
  const std::optional<LanguageCode> language = ParseLanguage(code);
  if (!language && !code.empty()) {
    ReportWarning(fmt::format("{}: \"{}\" is no language and is skipped", file.name, code));
  }
  return language;
}

// Calling front() on an empty list would be undefined. With width 0 the column loops do not run at
// all.
int WidthOf(const CsvTable& table) {
  return table.RowCount() > 0 ? static_cast<int>(table.RawDataList().front().size()) : 0;
}

}  // namespace

void Lexicon::ReadWordTable(const TextAsset& file) {
  // The brackets also create a missing entry, so afterwards Knows is true for each language, even
  // one without a column.
  for (int i = 0; i < kLanguageCount; ++i) languages_[static_cast<LanguageCode>(i)].clear();

  const CsvTable& table = CsvHelper::GetOrCreate(file);
  // Column 0 holds the keys.
  for (int column = 1; column < WidthOf(table); ++column) {
    const std::optional<LanguageCode> language = LanguageIn(file, table.Read(0, column));
    if (!language) continue;
    for (int row = CsvHelper::kFirstDataRow; row < table.RowCount(); ++row) {
      languages_[*language].emplace(table.Read(row, 0), table.Read(row, column));
    }
  }
}

void Lexicon::ReadSections(const TextAsset& file) {
  std::string key;
  // A "\r\n" becomes two line ends, and the empty line between them is dropped below.
  for (const std::string& line : Split(ReplaceAll(file.text, "\r", "\n"), "\n")) {
    if (line.empty()) continue;
    const std::vector<std::string> parts = Split(line, "\t");
    if (line.starts_with('^')) {
      // The "^" stays in the key, so Find needs it too.
      key = line;
    } else if (parts.size() < 2) {
      ReportWarning(fmt::format("{}: the line \"{}\" has no tab and is skipped", file.name, line));
    } else if (!parts[1].empty()) {
      if (const auto language = LanguageIn(file, parts[0])) languages_[*language][key] = parts[1];
    }
  }
}

void Lexicon::ReadList(const TextAsset& file) {
  const CsvTable& table = CsvHelper::GetOrCreate(file);
  const int idColumn = table.GetColumnByColumnName("id");
  const int keyColumn = table.GetColumnByColumnName("key");

  for (int column = 0; column < WidthOf(table); ++column) {
    if (column == idColumn || column == keyColumn) continue;
    const std::optional<LanguageCode> language = LanguageIn(file, table.Read(1, column));
    if (!language) continue;
    for (int row = CsvHelper::kFirstDataRow; row < table.RowCount(); ++row) {
      // Each text is entered twice: in a file named "dragons", id 3, key "gold" and column "name"
      // give "dragons.3.name" and "dragons.gold.name".
      for (const std::string_view item : {table.Read(row, idColumn), table.Read(row, keyColumn)}) {
        if (item.empty()) continue;
        const std::string key = fmt::format("{}.{}.{}", file.name, item, table.Read(0, column));
        const bool isNew = languages_[*language].emplace(key, table.Read(row, column)).second;
        // The text that was there first stays. A row whose id and key are equal comes here too.
        if (!isNew) LogWarning("{} 重复添加", key);
      }
    }
  }
}

const std::string* Lexicon::Find(LanguageCode language, std::string_view key) const {
  // Needed because at() throws for a language without an entry.
  if (!Knows(language)) return nullptr;
  const auto& words = languages_.at(language);
  const auto found = words.find(key);
  return found == words.end() ? nullptr : &found->second;
}

}  // namespace DorvUtils::I18n
