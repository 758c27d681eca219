// CsvTable's parser and writer.
#include <algorithm>

#include "engine/core/global.h"
#include "engine/platform/strings.h"
#include "framework/tables/csv_table.h"

namespace DorvUtils::EasyCSV {
namespace {

using LineBreak = CsvTable::LineBreak;

struct Syntax {
  char separator = CsvTable::DEFAULT_SEPARATOR;
};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// CRLF is tried first because it contains both of the others; text that uses it would otherwise
// count as CR.
LineBreak LineBreakIn(std::string_view text) {
  for (const LineBreak kind : {LineBreak::CRLF, LineBreak::CR, LineBreak::LF}) {
    if (Contains(text, CsvTable::GetLinkBreak(kind))) return kind;
  }
  return LineBreak::None;
}

}  // namespace

// Affects later parsing, not rows already held. GetData takes its separator as an argument
// instead.
void CsvTable::Init(char separator) { Global<Syntax>().separator = separator; }

char CsvTable::s_Separator() { return Global<Syntax>().separator; }

std::string_view CsvTable::GetLinkBreak(LineBreak lineBreak) {
  // In the order of the LineBreak enumerators, whose values index it.
  constexpr std::string_view lineBreakDict[] = {"", CRLF, "\n", "\r"};
  return lineBreakDict[static_cast<int>(lineBreak)];
}

// A cell with a separator, quote or line break is wrapped in quotes and its own quotes are
// doubled: a"b becomes "a""b".
std::string CsvTable::Escape(std::string_view cell, std::string_view separator) {
  if (!Contains(cell, separator) && cell.find_first_of("\"\r\n") == std::string_view::npos) {
    return std::string(cell);
  }
  return ESCAPE_CHAR + ReplaceAll(cell, "\"", "\"\"") + ESCAPE_CHAR;
}

std::vector<CsvTable::Row> CsvTable::GetDataList(std::string_view data) {
  // The first data with a line break settles the kind; later inserts do not change it.
  if (m_LineBreak == LineBreak::None) m_LineBreak = LineBreakIn(data);
  const char separator = s_Separator();

  // The row and the field are buffers that keep their room from one use to the next.
  std::vector<Row> rows;
  rows.reserve(DEFAULT_ROW_COUNT);
  Row row;
  row.reserve(DEFAULT_COLUMN_COUNT);
  std::string field;
  // Quotes seen in the current field. An odd count means inside quotes, where separators and line
  // breaks are plain text.
  size_t quotes = 0;

  const auto endField = [&] {
    row.push_back(field);
    field.clear();
    quotes = 0;
  };
  const auto endRow = [&] {
    endField();
    rows.emplace_back(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
    row.clear();
  };

  for (size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    const bool isQuoted = quotes % 2 == 1;
    if (c == ESCAPE_CHAR) {
      // A quote that reopens a field is the second of a doubled pair and stands for one: "a""b"
      // gives a"b, while the outer quotes are dropped.
      if (quotes > 0 && !isQuoted) field += c;
      ++quotes;
    } else if (!isQuoted && c == separator) {
      endField();
    } else if (!isQuoted && (c == CR || c == LF)) {
      // Skips the LF of a CRLF, which would otherwise end a second, empty row.
      if (data.substr(i).starts_with(CRLF)) ++i;
      endRow();
    } else {
      field += c;
    }
  }
  if (!field.empty()) endRow();
  return rows;
}

std::string CsvTable::GetData(LineBreak lineBreak, char separator) const {
  if (lineBreak == LineBreak::None) lineBreak = m_LineBreak;
  if (lineBreak == LineBreak::None) lineBreak = LineBreak::CRLF;

  int width = 0;
  // Shorter rows are padded to the widest: beside a row of three cells, a lone d is written as d,,
  // and so reads back with three cells.
  for (const Row& cells : m_RawDataList) width = std::max(width, static_cast<int>(cells.size()));

  std::string text;
  for (int row = 0; row < RowCount(); ++row) {
    for (int column = 0; column < width; ++column) {
      if (column > 0) text += separator;
      text += Escape(Read(row, column), {&separator, 1});
    }
    text += GetLinkBreak(lineBreak);
  }
  return text;
}

}  // namespace DorvUtils::EasyCSV
