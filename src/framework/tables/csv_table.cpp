/*
 * Stores the cells as rows of strings, with two indexes beside them that turn a row's id or a
 * column's name into a position. The overloads that take an id or a name resolve it first and then
 * go through the numeric ones. Whatever moves rows or changes first cells has to rebuild the row
 * index, and a change to the column names the column index.
 */
#include "framework/tables/csv_table.h"

#include <algorithm>
#include <iterator>

namespace DorvUtils::EasyCSV {
namespace {

// Gives -1 for an unknown name, which Read answers with an empty view and Write and the removals
// ignore.
template <class Index>
int LookUp(const Index& index, std::string_view name) {
  const auto found = index.find(name);
  return found == index.end() ? -1 : found->second;
}

template <class T>
void EraseAt(std::vector<T>& list, int index) {
  if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
}

}  // namespace

CsvTable::CsvTable(std::string name, std::string_view data, bool resolveColumnName,
                   bool firstColumnIsID)
    : m_Name(std::move(name)), m_FirstColumnIsID(firstColumnIsID) {
  Append(data);
  // Copied after the parse has filled the rows. Row 0 stays in the data as well, so its first cell
  // is also indexed as an id.
  if (resolveColumnName && RowCount() > 0) columnNames_ = m_RawDataList.front();
  IndexColumns();
}

int CsvTable::GetRowByID(std::string_view id) const {
  // The row index is kept in either case; the flag just decides whether it may be asked.
  return m_FirstColumnIsID ? LookUp(rowIdDict, id) : -1;
}

int CsvTable::GetColumnByColumnName(std::string_view columnName) const {
  return LookUp(columnNameDict, columnName);
}

std::string_view CsvTable::Read(int row, int column) const {
  if (!HasCell(row, column)) return {};
  return m_RawDataList[row][column];
}

std::string_view CsvTable::Read(int row, std::string_view columnName) const {
  return Read(row, GetColumnByColumnName(columnName));
}

std::string_view CsvTable::Read(std::string_view id, int column) const {
  return Read(GetRowByID(id), column);
}

std::string_view CsvTable::Read(std::string_view id, std::string_view columnName) const {
  return Read(GetRowByID(id), columnName);
}

// Searches row by row, including the start cell itself: to go on after a hit at {2, 3}, pass {2,
// 4}. The start column counts for the first row alone.
CsvTableCoords CsvTable::FindValue(std::string_view value, CsvTableCoords start) const {
  int column = std::max(start.column, 0);
  for (int row = std::max(start.row, 0); row < RowCount(); ++row, column = 0) {
    for (; HasCell(row, column); ++column) {
      if (m_RawDataList[row][column] == value) return {row, column};
    }
  }
  return {};
}

void CsvTable::Write(int row, int column, std::string value) {
  // An empty value still clears a cell that exists.
  if (row < 0 || column < 0 || (value.empty() && !HasCell(row, column))) return;
  // Writing to row 5 of a table with 3 rows adds rows 3 and 4 without cells. The reference below
  // is taken after this, since growing the list may move the rows.
  if (row >= RowCount()) m_RawDataList.resize(static_cast<size_t>(row) + 1);
  Row& cells = m_RawDataList[row];
  if (column >= std::ssize(cells)) cells.resize(static_cast<size_t>(column) + 1);
  cells[column] = std::move(value);
  if (column == 0) IndexRows();
}

void CsvTable::Write(int row, std::string_view columnName, std::string value) {
  Write(row, GetColumnByColumnName(columnName), std::move(value));
}

void CsvTable::Write(std::string_view id, int column, std::string value) {
  Write(GetRowByID(id), column, std::move(value));
}

void CsvTable::Write(std::string_view id, std::string_view columnName, std::string value) {
  Write(GetRowByID(id), columnName, std::move(value));
}

void CsvTable::InsertData(int row, std::string_view data) {
  // Parsed into a list of its own before the table changes, so the data may be a view of one of
  // this table's cells.
  std::vector<Row> rows = GetDataList(data);
  // The clamp puts a negative row at the front and one past the end at the back.
  m_RawDataList.insert(m_RawDataList.begin() + std::clamp(row, 0, RowCount()),
                       std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  IndexRows();
}

void CsvTable::RemoveValue(int row, int column) {
  if (!HasCell(row, column)) return;
  EraseAt(m_RawDataList[row], column);
  // Removing cell 0 makes the next cell the row's id.
  IndexRows();
}

void CsvTable::RemoveValue(int row, std::string_view columnName) {
  RemoveValue(row, GetColumnByColumnName(columnName));
}

void CsvTable::RemoveRow(int row) {
  EraseAt(m_RawDataList, row);
  IndexRows();
}

void CsvTable::RemoveColumn(int column) {
  for (Row& cells : m_RawDataList) EraseAt(cells, column);
  // The names must shift with the cells: without column 1 of id, name, price, the price is found
  // at 1 instead of 2.
  EraseAt(columnNames_, column);
  IndexRows();
  IndexColumns();
}

void CsvTable::RemoveColumn(std::string_view columnName) {
  RemoveColumn(GetColumnByColumnName(columnName));
}

bool CsvTable::HasCell(int row, int column) const {
  return row >= 0 && row < RowCount() && column >= 0 && column < std::ssize(m_RawDataList[row]);
}

void CsvTable::IndexRows() {
  rowIdDict.clear();
  // Going upwards lets a later row overwrite an earlier one with the same id.
  for (int row = 0; row < RowCount(); ++row) ResolveRowID(row);
}

void CsvTable::ResolveRowID(int row) {
  // A row whose first cell is missing or empty gets no entry, so it can be reached by number but
  // not by id.
  if (const std::string_view id = Read(row, 0); !id.empty()) rowIdDict[std::string(id)] = row;
}

void CsvTable::IndexColumns() {
  columnNameDict.clear();
  for (int column = 0; column < std::ssize(columnNames_); ++column) {
    if (!columnNames_[column].empty()) columnNameDict[columnNames_[column]] = column;
  }
}

}  // namespace DorvUtils::EasyCSV
