/*
 * Writes records to JSON and reads them back, using small structs whose RECORD_FIELDS list names
 * the members to convert and their order. The member initializers matter as much as the list,
 * since a member that the text leaves out keeps its initial value. The last test covers a record
 * that changes its own shape through BeforeWrite and AfterRead.
 */
#include "engine/platform/json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace {

enum class Kind { kPlain, kRare };

struct Prize {
  int day = 1;
  std::string title;
  bool operator==(const Prize&) const = default;
  RECORD_FIELDS(day, title)
};

// The defaults are mostly not zero, so a member that was wrongly reset on reading shows up in a
// comparison.
struct Sample {
  double coins = 3000;
  float share = 0.1f;
  std::int64_t stamp = -1;
  int level = 8;
  Kind kind = Kind::kPlain;
  bool done = false;
  std::vector<int> cells{-1, -1};
  std::optional<Prize> bonus;
  std::vector<Prize> prizes;
  bool operator==(const Sample&) const = default;
  RECORD_FIELDS(coins, share, stamp, level, kind, done, cells, bonus, prizes)
};

TEST(Json, WritesMembersCompactlyInOrder) {
  EXPECT_EQ(json::Write(Sample{.prizes = {{2, "鱼\"\n"}, {}}}),
            R"({"coins":3000.0,"share":0.1,"stamp":-1,"level":8,"kind":0,"done":false,)"
            R"("cells":[-1,-1],"bonus":null,)"
            R"("prizes":[{"day":2,"title":"鱼\"\n"},{"day":1,"title":""}]})");
}

TEST(Json, ReadsBackExactlyWhatItWrote) {
  // Values that break under careless printing: a sum that needs 17 digits, a fraction beside a
  // large whole part, and the smallest double above zero. The stamp of 2^62 + 1 would lose its
  // last bit on a detour through double.
  for (const double coins : {0.1 + 0.2, 1e15 + 0.125, 1e300, 5e-324, -123456789012345678.0}) {
    const Sample sample{coins, 1.0f / 3,      (std::int64_t{1} << 62) + 1, -5, Kind::kRare, true,
                        {},    Prize{3, "[:"}};
    EXPECT_EQ(json::Read<Sample>(json::Write(sample)), sample) << coins;
  }
}

TEST(Json, WhatJsonCannotHoldDoesNotSpoilTheRecord) {
  // Infinity returns as the largest double, NaN as the member's default of 0.1, and the stray byte
  // as the replacement character.
  const auto read = json::Read<Sample>(
      json::Write(Sample{.coins = HUGE_VAL, .share = NAN, .bonus = Prize{4, "a\xFFz"}}));
  EXPECT_EQ(read,
            (Sample{.coins = std::numeric_limits<double>::max(), .bonus = Prize{4, "a\uFFFDz"}}));
}

TEST(Json, ForgivesMissingNullUnknownAndQuotedMembers) {
  // Quoted numbers and 7.0 for a whole number are accepted. The null leaves cells at {-1, -1}, and
  // the prize without a day keeps day 1.
  EXPECT_EQ(json::Read<Sample>(R"({"level":"-1","coins":"2.5","stamp":7.0,"cells":null,
                                   "other":[{}],"prizes":[{"title":"x"}]})"),
            (Sample{.coins = 2.5, .stamp = 7, .level = -1, .prizes = {{1, "x"}}}));
}

TEST(Json, RejectsBadTextWithAReason) {
  // Deep enough to overflow the stack of a reader that recursed without a limit, even though it
  // sits in an unknown member.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // The numbers lie just outside their types: 2147483648 is one more than an int holds,
  // 9223372036854775808 one more than an int64 holds, and 1e60 fits a double but not a float.
  const std::pair<std::string, const char*> cases[] = {
      {" ", "empty"},
      {R"({"level":1)", "malformed"},
      {"{} {}", "malformed"},
      {"null", "not an object"},
      {R"({"other":)" + deep + "}", "too deeply"},
      {R"({"coins":1e999})", "overflow"},
      {R"({"coins":"nan"})", "coins"},
      {R"({"share":1e60})", "share"},
      {R"({"level":1.5})", "level"},
      {R"({"level":2147483648})", "level"},
      {R"({"stamp":9223372036854775808})", "stamp"},
      {R"({"done":"yes"})", "done"},
      {R"({"cells":{}})", "cells"},
      {R"({"bonus":[]})", "bonus"},
      {R"({"prizes":[{"title":{}}]})", "title"},
  };
  for (const auto& [text, reason] : cases) {
    std::string why;
    EXPECT_FALSE(json::Read<Sample>(text, &why)) << text.substr(0, 40);
    EXPECT_THAT(why, testing::HasSubstr(reason));
  }
}

// A map cannot be listed as a field, so it travels as two parallel arrays in which equal positions
// belong together.
struct Tally : std::map<std::int64_t, int> {
  std::vector<std::int64_t> keys;
  std::vector<int> counts;
  RECORD_FIELDS(keys, counts)

  void BeforeWrite() {
    for (const auto& [key, count] : *this) {
      keys.push_back(key);
      counts.push_back(count);
    }
  }
  void AfterRead() {
    // The at throws when counts is shorter than keys, and the read then yields no record instead
    // of an invented count. The text with one key and no counts relies on this.
    for (size_t i = 0; i < keys.size(); ++i) emplace(keys[i], counts.at(i));
  }
};

struct Ledger {
  Tally tally;
  RECORD_FIELDS(tally)
};

TEST(Json, ANestedRecordConvertsItselfBeforeWritingAndAfterReading) {
  Ledger ledger;
  ledger.tally.insert({{5, 1}, {7, 2}});
  const std::string text = json::Write(ledger);
  EXPECT_EQ(text, R"({"tally":{"keys":[5,7],"counts":[1,2]}})");
  EXPECT_EQ(json::Read<Ledger>(text).value().tally.at(7), 2);
  EXPECT_FALSE(json::Read<Ledger>(R"({"tally":{"keys":[5]}})"));
}

}  // namespace
