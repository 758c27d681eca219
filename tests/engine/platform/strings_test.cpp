/*
 * Checks the text helpers at their edges: numbers, splitting and replacing, UTF-8 and Base64.
 * Failure is an empty result for the parsers and for Base64, while broken UTF-8 is mended instead.
 */
#include "engine/platform/strings.h"

#include <gmock/gmock.h>

namespace {

TEST(Strings, ANumberIsTheWholeTextAndFinite) {
  EXPECT_EQ(ParseNumber<int>(" +12\r\n"), 12);
  EXPECT_EQ(ParseNumber<double>("-1.5e3"), -1500);
  for (const char* text : {"", " ", "1x", "1.5", "+-1", "1 2", "2147483648"}) {
    EXPECT_FALSE(ParseNumber<int>(text)) << text;
  }
  // The last one is a valid number but more than a float holds, about 3.4e38.
  for (const char* text : {"nan", "inf", "1e39"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(Strings, SplittingAndReplacingCopeWithEmptyPieces) {
  EXPECT_THAT(Split("::a::::b", "::"), testing::ElementsAre("", "a", "", "b"));
  // The inserted text is not searched again, or this would not end.
  EXPECT_EQ(ReplaceAll("aba", "a", "aa"), "aabaa");
  EXPECT_EQ(ReplaceAll("aba", "", "x"), "aba");
}

TEST(Strings, Utf8RoundTripsAndBrokenBytesAreReplaced) {
  EXPECT_TRUE(DecodeUtf8("aé鱼🐟") == U"aé鱼🐟");
  EXPECT_EQ(EncodeUtf8(U"aé鱼🐟"), "aé鱼🐟");
  // One mark stands for one bad byte: a lead byte without its followers, a character cut short, an
  // overlong slash and an encoded surrogate. The z after a broken lead byte survives.
  const std::pair<const char*, const char*> cases[] = {{"\x80z", "�z"},
                                                       {"\xE9z!", "�z!"},
                                                       {"\xE9\xB1", "��"},
                                                       {"\xC0\xAF", "��"},
                                                       {"\xED\xA0\x80", "���"}};
  for (const auto& [broken, mended] : cases) EXPECT_EQ(EncodeUtf8(DecodeUtf8(broken)), mended);
}

TEST(Strings, Base64) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xEF\xFE", "/+/+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64("Zm9v\r\nYg"), "foob");
  // Five characters leave 6 bits over, too few for a byte; the others have text after the padding
  // and a foreign character.
  for (const char* text : {"Zm9vY", "Zg==Zg==", "Zm*v"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

}  // namespace
