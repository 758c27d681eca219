// The tables by name, their rows as records, and records as CSV. A field goes by its column's name.
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/record.h"
#include "framework/tables/csv_table.h"
#include "framework/tools/field_text.h"

struct TextAsset;

namespace DorvUtils::EasyCSV {

class CsvHelper {
 public:
  using Names = std::vector<std::string>;

  // The rows above hold the columns' names and types.
  static constexpr int kFirstDataRow = 2;

  static void Init(char separator = CsvTable::DEFAULT_SEPARATOR) { CsvTable::Init(separator); }

  // Replaces a table of that name.
  static CsvTable& Create(const std::string& csvName, std::string_view data = "",
                          bool resolveColumnName = true, bool firstColumnIsID = true);
  // The table of the asset's name, made from its text when there is none.
  static CsvTable& GetOrCreate(const TextAsset& asset);
  static CsvTable* Get(std::string_view csvName);
  static bool Contains(std::string_view csvName) { return Get(csvName) != nullptr; }
  static void Clear();

  // A field keeps its default when its cell is missing or empty, or does not convert.
  template <Record T>
  static T PaddingData(std::string_view csvName, int row) {
    T record;
    const CsvTable* table = Get(csvName);
    if (!table) return record;
    record.VisitFields([&](std::string_view name, auto& field) {
      const std::string_view cell = table->Read(row, name);
      if (!cell.empty() && !ParseField(cell, field)) LogBadCell(*table, row, name);
    });
    return record;
  }

  template <Record T>
  static T PaddingData(std::string_view csvName, std::string_view id) {
    const CsvTable* table = Get(csvName);
    return PaddingData<T>(csvName, table ? table->GetRowByID(id) : -1);
  }

  template <Record T>
  static std::vector<T> ConvertToList(std::string_view csvName, int startRow = kFirstDataRow) {
    std::vector<T> records;
    const CsvTable* table = Get(csvName);
    for (int row = startRow; table && row < table->RowCount(); ++row) {
      records.push_back(PaddingData<T>(csvName, row));
    }
    return records;
  }

  // By each row's first cell.
  template <Record T>
  static std::map<std::string, T> ConvertToDictionary(std::string_view csvName,
                                                      int startRow = kFirstDataRow) {
    std::map<std::string, T> records;
    const CsvTable* table = Get(csvName);
    for (int row = startRow; table && row < table->RowCount(); ++row) {
      records.emplace(table->Read(row, 0), PaddingData<T>(csvName, row));
    }
    return records;
  }

  // A line of names, a line of types and a line for each record. Only the int, float and text
  // fields that `filterString` does not name take part.
  template <Record T>
  static std::string ConvertToCsvString(const std::vector<T>& listData,
                                        std::string_view split = ",",
                                        const Names& filterString = {}) {
    if (listData.empty()) return "";
    std::string text = ConvertToCsvStringLineFields(listData.front(), split, filterString);
    for (const T& record : listData) {
      text += CsvTable::CRLF + ConvertToCsvStringLineValue(record, split, filterString);
    }
    // The parser would drop a last row that ends in an empty field and no line break.
    if (text.ends_with(split) || text.ends_with(CsvTable::CRLF)) text += CsvTable::CRLF;
    return text;
  }

  // The line of names and the line of types.
  template <Record T>
  static std::string ConvertToCsvStringLineFields(const T& record, std::string_view split = ",",
                                                  const Names& filterString = {}) {
    const Columns columns = ColumnsOf(record);
    return Line(columns, &Column::name, split, filterString) + CsvTable::CRLF +
           Line(columns, &Column::type, split, filterString);
  }

  template <Record T>
  static std::string ConvertToCsvStringLineValue(const T& record, std::string_view split = ",",
                                                 const Names& filterString = {}) {
    return Line(ColumnsOf(record), &Column::value, split, filterString);
  }

  template <Record T>
  static bool IsCsvStringValid(std::string_view csvData, std::string& ErrorReason) {
    ErrorReason = FindFault(ColumnsOf(T()), csvData);
    return ErrorReason.empty();
  }

 private:
  struct Column {
    std::string name, type, value;
  };
  using Columns = std::vector<Column>;

  template <Record T>
  static Columns ColumnsOf(T record) {
    Columns columns;
    record.VisitFields([&]<class Field>(std::string_view name, const Field& field) {
      constexpr std::string_view kType = std::is_same_v<Field, int>           ? "int"
                                         : std::is_same_v<Field, float>       ? "float"
                                         : std::is_same_v<Field, std::string> ? "string"
                                                                              : "";
      if constexpr (!kType.empty()) {
        columns.push_back({std::string(name), std::string(kType), fmt::format("{}", field)});
      }
    });
    return columns;
  }

  static std::string Line(const Columns& columns, std::string Column::*part, std::string_view split,
                          const Names& leftOut);
  static std::string FindFault(const Columns& columns, std::string_view csvData);
  static void LogBadCell(const CsvTable& table, int row, std::string_view columnName);
};

}  // namespace DorvUtils::EasyCSV
