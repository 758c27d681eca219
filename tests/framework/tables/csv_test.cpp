/*
 * Checks the CSV layer from the bottom up: splitting text into cells, finding and editing cells in
 * a CsvTable by position, column name or row id, writing a table back, and turning rows into
 * records with CsvHelper. The helper keeps tables by name between calls, so a test first stores
 * one with Create and then converts it.
 */
#include "framework/tables/csv_helper.h"
#include "framework/tables/table_rows.h"
#include "support/engine_test.h"

namespace {

using namespace DorvUtils::EasyCSV;
using CsvTest = EngineTest;
using Rows = std::vector<CsvTable::Row>;

TEST_F(CsvTest, ParsesQuotesAndEveryLineBreak) {
  // A lone \r ends a line too, and spaces are kept. Quotes may open in mid-cell, and one that is
  // never closed runs to the end of the text. An empty line is a row with one empty cell, but a
  // last line that ends in a comma without a line break gives no row.
  const std::pair<const char*, Rows> cases[] = {
      {"", {}},
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a\r b \nc", {{"a"}, {" b "}, {"c"}}},
      {"a,b\nc,", {{"a", "b"}}},
      {"a\n\nb", {{"a"}, {""}, {"b"}}},
      {R"(x,"1,2","""hi""")", {{"x", "1,2", R"("hi")"}}},
      {R"(ab"c,d"e)", {{"abc,de"}}},
      {"a,\"b\nc,d", {{"a", "b\nc,d"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CsvTable("", text).RawDataList(), rows) << text;

  // Changes the separator for tables made from here on, so it has to follow the cases above.
  CsvHelper::Init(';');
  EXPECT_EQ(CsvTable("", "a,b;c").RawDataList(), (Rows{{"a,b", "c"}}));
}

TEST_F(CsvTest, ReadsByNameAndIdAndNothingOutside) {
  const CsvTable table("", "id,name,name\nx,1,2\ny,x\n");
  // Of two columns with the same name, the last one answers.
  EXPECT_EQ(table.Read("x", "name"), "2");
  EXPECT_EQ(table.Read("y", 1), "x");
  // In turn: no such row, no such column, a row too short for the column, an unknown id and a
  // negative column. Each reads as empty text.
  for (const auto cell : {table.Read(5, "name"), table.Read(1, "none"), table.Read("y", "name"),
                          table.Read("z", 0), table.Read(0, -1)}) {
    EXPECT_EQ(cell, "");
  }
  // The search starts at row 1, column 1, and so passes over the id x in column 0 and finds the x
  // in row 2.
  EXPECT_EQ(table.FindValue("x", {1, 1}), (CsvTableCoords{2, 1}));
  EXPECT_EQ(table.FindValue("z"), (CsvTableCoords{-1, -1}));

  // With both flags off, neither names nor ids are indexed, and lookups give -1.
  const CsvTable bare("", "id\nx\n", false, false);
  EXPECT_EQ(bare.GetRowByID("x"), -1);
  EXPECT_EQ(bare.GetColumnByColumnName("id"), -1);
}

TEST_F(CsvTest, NamesAndIdsFollowEveryEdit) {
  CsvTable table("", "id,a,b\nx,1,2\ny,3,4\n");
  // The new row pushes x to row 2 and y to row 3, so an index that was not rebuilt would read the
  // wrong row.
  table.InsertData(1, "w,5,6\n");
  EXPECT_EQ(table.Read("y", "b"), "4");
  table.RemoveRow(2);
  table.RemoveColumn("a");
  EXPECT_EQ(table.Read("y", "b"), "4");
  EXPECT_EQ(table.GetRowByID("x"), -1);
  EXPECT_EQ(table.GetColumnByColumnName("a"), -1);
  table.Write("y", "id", "z");
  // Removing a cell shifts the rest of its row to the left. Row 1 was w,6 by now, so 6 becomes its
  // id.
  table.RemoveValue(1, "id");
  EXPECT_EQ(table.GetRowByID("y"), -1);
  EXPECT_EQ(table.GetRowByID("z"), 2);
  EXPECT_EQ(table.GetRowByID("6"), 1);
}

TEST_F(CsvTest, WritesPaddedAndQuotedWithTheLineBreakItRead) {
  CsvTable table("", "a\n");
  // An empty text outside the table does not enlarge it. The next write does, to three rows of two
  // cells each.
  table.Write(9, 9, "");
  table.Write(2, 1, "x,\"y\"");
  EXPECT_EQ(table.GetData(), "a,\n,\n,\"x,\"\"y\"\"\"\n");
  // The text had no line break to copy, so \r\n is written. With ; as separator, it is the cell b;
  // that needs quotes.
  EXPECT_EQ(CsvTable("", "a,b;").GetData(CsvTable::LineBreak::None, ';'), "a;\"b;\"\r\n");
}

TEST_F(CsvTest, ACellThatDoesNotConvertCostsOnlyItsOwnField) {
  // "cheap" is no number and is logged; the empty reward keeps its default without a word. The
  // hour after them is still read.
  CsvHelper::Create("t", "name,price,reward,hour\n,,,\nkoi,cheap,,2.5\n");
  const auto rows = CsvHelper::ConvertToDictionary<CSVFishData>("t");
  EXPECT_THAT(rows.at("koi"), testing::FieldsAre(1, 0, "koi", 0, 1, 1, "", 2.5f));
  EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("Csv padding data error! ")));
  EXPECT_EQ(CsvHelper::PaddingData<CSVFishData>("t", "koi").hour, 2.5f);
  CsvHelper::Clear();
  EXPECT_TRUE(CsvHelper::ConvertToList<CSVFishData>("t").empty());
}

TEST_F(CsvTest, WrittenRecordsReadBack) {
  // Quotes, the separator and a line break inside a cell are what an unquoted writer would lose.
  const std::vector<CSVItem> items{{.id = 1, .name = "a \"b\"", .description = "c,\r\nd"},
                                   {.id = 2}};
  const std::string text = CsvHelper::ConvertToCsvString(items, ",", {"icon", "rare"});
  EXPECT_THAT(text, testing::StartsWith("id,name,priceType,priceCount,description\r\n"
                                        "int,string,string,int,string\r\n1,"));
  CsvHelper::Create("t", text);
  const auto read = CsvHelper::ConvertToList<CSVItem>("t");
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(read[0].name, items[0].name);
  EXPECT_EQ(read[0].description, items[0].description);

  std::string reason;
  // The check demands every field of the record, so a text written without icon and rare fails on
  // the first of them. The reason is handed back in the second argument.
  EXPECT_FALSE(CsvHelper::IsCsvStringValid<CSVItem>(text, reason));
  EXPECT_EQ(reason, "缺少字段icon");
  EXPECT_FALSE(CsvHelper::IsCsvStringValid<CSVItem>("a\r\nb", reason));
  EXPECT_EQ(reason, "数据数量不够");
  EXPECT_TRUE(CsvHelper::IsCsvStringValid<CSVItem>(CsvHelper::ConvertToCsvString(items), reason));
}

}  // namespace
