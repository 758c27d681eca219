// A table of text cells, read from and written as CSV. Its rows may differ in length.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace DorvUtils::EasyCSV {

// Both are -1 for "not found".
struct CsvTableCoords {
  int row = -1, column = -1;
  bool operator==(const CsvTableCoords&) const = default;
};

class CsvTable {
 public:
  enum class LineBreak { None, CRLF, LF, CR };
  using Row = std::vector<std::string>;

  static constexpr char DEFAULT_SEPARATOR = ',', ESCAPE_CHAR = '"', CR = '\r', LF = '\n';
  static constexpr const char* CRLF = "\r\n";
  static constexpr int DEFAULT_COLUMN_COUNT = 50, DEFAULT_ROW_COUNT = 999;

  // Sets the separator that every table is parsed with.
  static void Init(char separator);
  static char s_Separator();
  static std::string_view GetLinkBreak(LineBreak lineBreak);
  // The cell as it must be written to read back.
  static std::string Escape(std::string_view cell, std::string_view separator);

  // Row 0 names the columns, and a row's first cell is its id. Of two alike the later one counts.
  CsvTable(std::string name, std::string_view data, bool resolveColumnName = true,
           bool firstColumnIsID = true);

  const std::string& Name() const { return m_Name; }
  int RowCount() const { return static_cast<int>(m_RawDataList.size()); }
  const std::vector<Row>& RawDataList() const { return m_RawDataList; }

  // -1 when unknown.
  int GetRowByID(std::string_view id) const;
  int GetColumnByColumnName(std::string_view columnName) const;

  // Empty outside the table. The view is good until the table changes.
  std::string_view Read(int row, int column) const;
  std::string_view Read(int row, std::string_view columnName) const;
  std::string_view Read(std::string_view id, int column) const;
  std::string_view Read(std::string_view id, std::string_view columnName) const;
  CsvTableCoords FindValue(std::string_view value, CsvTableCoords start = {0, 0}) const;

  // The table grows to take a value, unless that is empty.
  void Write(int row, int column, std::string value);
  void Write(int row, std::string_view columnName, std::string value);
  void Write(std::string_view id, int column, std::string value);
  void Write(std::string_view id, std::string_view columnName, std::string value);

  void Append(std::string_view data) { InsertData(RowCount(), data); }
  void InsertData(int row, std::string_view data);

  // The later cells of the row move left.
  void RemoveValue(int row, int column);
  void RemoveValue(int row, std::string_view columnName);
  void RemoveRow(int row);
  void RemoveColumn(int column);
  void RemoveColumn(std::string_view columnName);

  // A last row that ends in an empty field, with no line break after it, is dropped.
  std::vector<Row> GetDataList(std::string_view data);
  // With None, the line break is the kind that the table was read with.
  std::string GetData(LineBreak lineBreak = LineBreak::None,
                      char separator = DEFAULT_SEPARATOR) const;

 private:
  using Index = std::map<std::string, int, std::less<>>;

  bool HasCell(int row, int column) const;
  void IndexRows();
  void ResolveRowID(int row);
  void IndexColumns();

  std::string m_Name;
  bool m_FirstColumnIsID;
  LineBreak m_LineBreak = LineBreak::None;
  std::vector<Row> m_RawDataList;
  // Kept apart from row 0, so that a column keeps its name when rows come and go.
  Row columnNames_;
  Index columnNameDict, rowIdDict;
};

}  // namespace DorvUtils::EasyCSV
