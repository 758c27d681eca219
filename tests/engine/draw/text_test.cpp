/*
 * Checks how a text is read, broken into lines and measured. Lines runs a TextLayout by itself and
 * returns each line as a string, while Label puts a Text on the canvas for the questions that need
 * a box. The expected widths rest on an ideograph being as wide as the font size.
 */
#include "engine/draw/text.h"

#include "engine/platform/strings.h"
#include "support/canvas_test.h"

namespace {

using testing::ElementsAreArray;

class TextTest : public CanvasTest {
 protected:
  Text& Label(std::string words, Vec2 box) {
    Text& text = AddAt(canvas, {{0, 0}, box}).Add<Text>();
    text.text = std::move(words);
    return text;
  }

  // At a size of 10, so that an ideograph is 10 wide. Spaces are left out.
  static std::vector<std::string> Lines(const std::string& words, float width) {
    TextLayout layout;
    layout.Update(words, {.box = {width, 0}, .fontSize = 10});
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) {
      std::u32string codes;
      for (const PlacedGlyph& glyph : layout.GlyphsOf(line)) codes += glyph.code;
      lines.push_back(EncodeUtf8(codes));
    }
    return lines;
  }
};

TEST_F(TextTest, WrapsAtWordsAndKeepsPunctuationWithItsNeighbour) {
  // A width of 40 holds four ideographs. A comma may not begin a line, so the character before it
  // moves down with it, and an opening bracket goes along with what it encloses. A word longer
  // than a line is split where it must be, here after six digits.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"一二三四五六", {"一二三四", "五六"}},
      {"一二三四，五", {"一二三", "四，五"}},
      {"一二三！”五", {"一二", "三！”五"}},
      {"一二三（四）", {"一二三", "（四）"}},
      {"一二三0.30元", {"一二三", "0.30元"}},
      {"big red fish", {"bigred", "fish"}},
      {"0123456789", {"012345", "6789"}},
      {"一\n\n二", {"一", "", "二"}},
      {"", {}},
  };
  for (const auto& [words, lines] : cases) {
    EXPECT_THAT(Lines(words, 40), ElementsAreArray(lines)) << words;
  }
  // Narrower than any glyph, yet each line takes one, so the layout still moves on.
  EXPECT_THAT(Lines("一二", 1), ElementsAreArray({"一", "二"}));
}

TEST_F(TextTest, BrokenMarkupShowsAsItStands) {
  EXPECT_EQ(Label("<b>a<color=#F00>b</color></b><size=9><i>c</i></size>", {}).PlainText(), "abc");
  // An unknown tag and a lone bracket are shown as text, while the valid pair beside them still
  // works.
  EXPECT_EQ(Label("1 < 2 <u> <b>3</b>", {}).PlainText(), "1 < 2 <u> 3");
  for (const char* broken : {"<b>a", "a</b>", "<b><i>a</b></i>", "<color=nope>a</color>",
                             "<size=-4>a</size>", "<color=#12345>a</color>", "<color=red", "<>"}) {
    EXPECT_EQ(Label(broken, {}).PlainText(), broken);
  }
}

TEST_F(TextTest, TagsStyleOnlyWhatTheyEnclose) {
  std::vector<Letter> letters;
  ReadLetters("<color=Red>a<size=50><color=#00FF0000>b</color>c</size></color>d", true, letters);
  ASSERT_EQ(letters.size(), 4);
  // The last two hex digits are the alpha, so this green is fully transparent.
  EXPECT_EQ(letters[1].color, (Color{0, 1, 0, 0}));
  EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(letters[2].size, 50);
  // Outside all tags a letter carries no colour and a size of 0, which differs from carrying the
  // default values.
  EXPECT_EQ(letters[3].color, std::nullopt);
  EXPECT_EQ(letters[3].size, 0);
}

TEST_F(TextTest, MeasuresItselfAndFollowsChanges) {
  Text& text = Label("合成金鱼", {144, 44});
  EXPECT_FLOAT_EQ(text.PreferredSize().x, 144);
  // Within 80, two glyphs of 36 fit on a line, so the four need two lines.
  EXPECT_FLOAT_EQ(text.PreferredSize(80).y, 2 * text.PreferredSize().y);
  EXPECT_FALSE(text.Overflows());

  // Five glyphs need 180: wrapped they are too high for 44, unwrapped too wide for 144. A box
  // exactly 180 wide fits.
  text.text += "吧";
  EXPECT_TRUE(text.Overflows());
  text.wraps = false;
  EXPECT_TRUE(text.Overflows());
  text.object().sizeDelta.x = 180;
  EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  const auto sizeIn = [](float width) {
    TextLayout layout;
    layout.Update("合成金鱼", {.box = {width, 44}, .fontSize = 36, .bestFitMinSize = 20});
    return layout.GlyphsOf(layout.Lines()[0])[0].size;
  };
  EXPECT_EQ(sizeIn(200), 36);
  // Four glyphs share the width and sizes are whole: 143 / 4 gives 35 and 85 / 4 gives 21. A width
  // of 200 would allow 50 but stops at the font size, and 30 would need 7 but stops at the
  // minimum.
  EXPECT_EQ(sizeIn(143), 35);
  EXPECT_EQ(sizeIn(85), 21);
  EXPECT_EQ(sizeIn(30), 20);
}

TEST_F(TextTest, KnowsWhenTheFontLacksACharacter) {
  // The line break at the end has no glyph and must not count as missing.
  EXPECT_FALSE(Label("LV.6 鱼 ×2 ¥\n", {}).HasMissingGlyph());
  EXPECT_TRUE(Label("鱼🐟", {}).HasMissingGlyph());
}

}  // namespace
