/*
 * Keeps the parsed tables in one Global registry, keyed by name, and does the work behind the
 * header's templates that does not depend on the record type. Those templates look tables up
 * through Get and hand over records already broken down into columns.
 */
#include "framework/tables/csv_helper.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/strings.h"
#include "framework/tables/text_asset.h"

namespace DorvUtils::EasyCSV {
namespace {

struct Registry {
  std::map<std::string, CsvTable, std::less<>> tableDict;
};

auto& Tables() { return Global<Registry>().tableDict; }

}  // namespace

CsvTable& CsvHelper::Create(const std::string& csvName, std::string_view data,
                            bool resolveColumnName, bool firstColumnIsID) {
  CsvTable table(csvName, data, resolveColumnName, firstColumnIsID);
  // Assigning over an existing entry keeps its address: a CsvTable reference from before stays
  // usable and shows the new content, but views of the old cells are dead.
  return Tables().insert_or_assign(csvName, std::move(table)).first->second;
}

// The name decides: an asset whose name is registered gets that table, and its text is not parsed.
CsvTable& CsvHelper::GetOrCreate(const TextAsset& asset) {
  CsvTable* table = Get(asset.name);
  return table ? *table : Create(asset.name, asset.text);
}

CsvTable* CsvHelper::Get(std::string_view csvName) {
  const auto found = Tables().find(csvName);
  return found == Tables().end() ? nullptr : &found->second;
}

void CsvHelper::Clear() { Tables().clear(); }

std::string CsvHelper::Line(const Columns& columns, std::string Column::*part,
                            std::string_view split, const Names& leftOut) {
  std::string line;
  std::string_view gap;
  for (const Column& column : columns) {
    if (std::ranges::count(leftOut, column.name) > 0) continue;
    // The exchange yields an empty gap for the first column written and the separator from then
    // on, so leaving out a column, even the first, leaves no stray separator.
    line += std::exchange(gap, split);
    line += CsvTable::Escape(column.*part, split);
  }
  return line;
}

// An empty result means that the text passed; otherwise it is the first fault found.
std::string CsvHelper::FindFault(const Columns& columns, std::string_view csvData) {
  const std::vector<std::string> lines = Split(csvData, "\r");
  if (lines.size() <= kFirstDataRow) return "数据数量不够";
  for (const Column& column : columns) {
    if (lines.front().find(column.name) == std::string::npos) return "缺少字段" + column.name;
  }
  return "";
}

void CsvHelper::LogBadCell(const CsvTable& table, int row, std::string_view columnName) {
  LogError("Csv padding data error! {0}",
           fmt::format("\"{}\" does not fit {} in row {} of {}", table.Read(row, columnName),
                       columnName, row, table.Name()));
}

}  // namespace DorvUtils::EasyCSV
