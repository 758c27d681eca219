/*
 * Checks how numbers are written for display, shortened or in a fixed style, and how texts are
 * split and integer grids stored as text.
 */
#include "framework/tools/string_tool.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/core/error.h"
#include "framework/tools/serialize_tool.h"

namespace {

using DorvUtils::StringExtentions;

TEST(StringToolTest, AmountsAreShortened) {
  // Halves go to the even digit, so 2.5 gives 2 and 3.5 gives 4. Shortening starts at 9999, and
  // the unit is chosen before rounding, which is why 999999 reads 1000K, not 1M. From 1e15 on the
  // exponent form ignores the F0.
  const std::pair<double, const char*> cases[] = {
      {-0.3, "0"},        {2.5, "2"},           {3.5, "4"},        {9998, "9998"},
      {9999, "10K"},      {-12345, "-12K"},     {999999, "1000K"}, {2600000, "3M"},
      {1e9, "1B"},        {9.99e14, "999T"},    {1e15, "1.0E15"},  {-2e20, "-2.0E20"},
      {1e100, "1.0E100"}, {1.5e105, "1.5E105"}, {DBL_MAX, "MAX"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(StringTool::FormatKMBT(value, "F0"), text);
  EXPECT_EQ(StringTool::FormatKMBT(12500, "F2", true), "+12.50K");
  EXPECT_EQ(StringTool::FormatKMBT(0, "F2", true), "0");
  EXPECT_THROW(StringTool::FormatKMBT(1, "X"), Error);
}

TEST(StringToolTest, EveryStyleIsWritten) {
  using enum StringTool::VALUE_TYPE;
  // TIMER lets the minutes run past 59, while TIMER_FULL splits off hours and cuts the fraction of
  // a second. KMBT_FIXED2 shortens 12500 but writes -12500 in full.
  const std::tuple<float, StringTool::VALUE_TYPE, const char*> cases[] = {
      {2.5f, INTEGER, "2"},
      {1.26f, FIXED_1, "1.3"},
      {1, FIXED_2, "1.00"},
      {65, TIMER, "01:05"},
      {3725, TIMER, "62:05"},
      {3725.9f, TIMER_FULL, "1:02:05"},
      {0.125f, PERCENTAGE, "12%"},
      {12500, KMBT_FIXED2, "12.50K"},
      {-12500, KMBT_FIXED2, "-12500"},
      {FLT_MAX, KMBT_FIXED2, "MAX"},
      {1234567, THOUSAND_SEPARATOR, "1,234,567"},
      {-123456, THOUSAND_SEPARATOR, "-123,456"},
      {1, CUSTOMER, ""}};
  for (const auto& [value, type, text] : cases) EXPECT_EQ(StringTool::Format(value, type), text);
  // Zero gets a plus sign here, unlike in FormatKMBT above.
  EXPECT_EQ(StringTool::Format(0, INTEGER, true), "+0");
}

TEST(StringToolTest, RanksCapitalsAndDoubleSplits) {
  std::string endings;
  for (const int rank : {0, 1, 2, 3, 21}) endings += StringTool::GetRankStringSuffix(rank);
  EXPECT_EQ(endings, "ststndrdth");
  EXPECT_EQ(StringExtentions::ToFirstCharUpper("kOI"), "Koi");
  // The outer split drops empty parts, the inner one keeps them: ",," leaves nothing, but "||"
  // leaves an empty text.
  EXPECT_EQ(StringExtentions::SplitTwice("a|b,,c||d", ',', '|'),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "", "d"}}));
}

TEST(SerializeToolTest, AGridReadsBack) {
  using Grid = std::vector<std::vector<int>>;
  // Rows are parted by | and cells by a comma. An empty row in the middle has to survive, and an
  // empty text must read back as no rows, not as one empty row.
  const std::pair<Grid, const char*> cases[] = {
      {{{1, 2, 3}, {4, 5, -6}}, "1,2,3|4,5,-6"}, {{{1}, {}, {2, 3}}, "1||2,3"}, {{}, ""}};
  for (const auto& [grid, text] : cases) {
    EXPECT_EQ(SerializeTool::Save2DToString(grid), text);
    EXPECT_EQ(SerializeTool::Load2DFromString(text, [](auto cell) { return std::stoi(cell); }),
              grid);
  }
}

}  // namespace
