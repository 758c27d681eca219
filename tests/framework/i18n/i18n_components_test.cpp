/*
 * Checks the components that make texts, images, sprites and sounds follow the current language.
 * The settings are registered first, objects are then built with both the plain component and its
 * language counterpart, and a call to setLanguage shows what changes. Switching back shows that
 * the original values were remembered.
 */
#include "engine/draw/image.h"
#include "framework/i18n/i18n_assets.h"
#include "framework/i18n/i18n_config.h"
#include "framework/i18n/i18n_text.h"
#include "support/engine_test.h"

namespace {

using namespace DorvUtils::I18n;
using enum LanguageCode;

class I18nComponentsTest : public EngineTest {
 protected:
  I18nComponentsTest() { RegisterI18nConfig(); }

  template <class Label = I18NText, class Target = Text, class SetUp>
  Target& MakeLabel(const char* content, SetUp setUp) {
    // The target and its content are in place before the label is added, and setUp can still
    // change both before Build returns.
    return Build([&](Object& object) {
             Target& text = object.Add<Target>();
             text.text = content;
             setUp(object.Add<Label>(), text);
           })
        .template Need<Target>();
  }

  static Sprite Picture(int width, int height) {
    return Sprite::Decode(fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                                      R"(<rect width="9" height="9"/></svg>)",
                                      width, height));
  }
};

TEST_F(I18nComponentsTest, ATextFollowsTheLanguageByItsKey) {
  Text& marked = MakeLabel("$$btn_ok", [](auto&, auto&) {});
  const Text& custom = MakeLabel("$btn_ok", [](I18NText& label, Text&) {
    // The custom key wins over the key in the text, and the spaces around it are dropped. The
    // parameter fills the gap in the translation.
    label._customKey = " merges_left ";
    label._params = {"2"};
  });
  const Text& fontOnly =
      MakeLabel("shop", [](auto& label, auto&) { label._onlyChangeFont = true; });
  // Copied when the text already reads "确定", so the copy can follow the language only through the
  // key kept in its label.
  const Text& clone = marked.object().Clone().Need<Text>();
  EXPECT_EQ(marked.text, "确定");

  marked.object().SetActive(false);
  // An inactive label is translated too.
  I18N::Instance().setLanguage(EN);
  EXPECT_EQ(marked.text, "OK");
  EXPECT_EQ(clone.text, "OK");
  EXPECT_EQ(custom.text, "Merge 2 more times");
  EXPECT_EQ(fontOnly.text, "shop");

  Make<I18NTextMesh>();
  EXPECT_THAT(logged, testing::Contains("test: Text component was not found!"));
}

TEST_F(I18nComponentsTest, TheLanguagesFontIsAppliedAndTakenBack) {
  const I18NFonts wide{.lang = EN,
                       .font = {"wide", std::make_shared<Material>()},
                       .customLineSpacing = true,
                       .lineSpacing = 2,
                       .customFontSizeOffset = true,
                       .fontSizeOffsetPercent = 10,
                       .customAlignment = true,
                       .alignment = I18NFonts::Alignment::kRight,
                       .customFontStyle = true,
                       .fontStyle = {.isBold = true}};
  I18N& i18n = I18N::Instance();
  i18n._useCustomFonts = true;
  i18n._langFonts = {wide};
  Text& left = MakeLabel("shop", [](auto&, Text& text) { text.align = Align::kTopLeft; });
  const Text& fitted = MakeLabel("shop", [](auto&, Text& text) { text.bestFitMinSize = 9; });
  const Text& mesh = MakeLabel<I18NTextMesh, TextMesh>("shop", [](auto&, auto&) {});
  Text& own = MakeLabel("shop", [](I18NText& label, Text&) {
    // This label uses its own font list in place of the shared one.
    label._dontOverwrite = true;
    label._fonts = {{.lang = EN, .font = {"own"}}};
  });

  i18n.setLanguage(EN);
  // 36 enlarged by 10 percent is 39.6, which is cut to 39. The language's alignment replaces only
  // the horizontal part, so the text stays at the top.
  EXPECT_EQ(std::tie(left.font.name, left.fontSize, left.lineSpacing, left.align),
            std::tuple("wide", 39, 2, Align::kTopRight));
  // A text with a best fit size keeps its own size and alignment and takes only the rest, such as
  // the bold style.
  EXPECT_EQ(std::tie(fitted.fontSize, fitted.align), std::tuple(36, Align::kCenter));
  EXPECT_GT(fitted.PreferredSize().x, own.PreferredSize().x) << "bold is wider";
  EXPECT_EQ(std::tie(mesh.material, mesh.align), std::tuple(wide.font.material, Align::kRight));
  EXPECT_EQ(own.font.name, "own");

  // No font is listed for ZH, so the values from before the first change come back.
  i18n.setLanguage(ZH);
  // Removing a label gives the text its original font back, once frames have run.
  own.object().Need<I18NText>().Remove();
  Frames();
  EXPECT_EQ(std::tie(left.font.name, left.fontSize, left.lineSpacing, left.align),
            std::tuple("", 36, 1, Align::kTopLeft));
  EXPECT_EQ(own.font.name, "");
  EXPECT_EQ(app->CountLive().listeners, 6);
}

TEST_F(I18nComponentsTest, AnImageIsSizedByItsMode) {
  using enum I18NImage::SIZE_MODE;
  // The picture is four times as high as wide and the object starts at 100 by 100. Keeping the
  // height gives 100 / 4 = 25 in width, and keeping the width gives 100 * 4 = 400 in height.
  const std::pair<I18NImage::SIZE_MODE, Vec2> cases[] = {{NONE, {100, 100}},
                                                         {NATIVE_SIZE, {50, 200}},
                                                         {KEEP_HEIGHT, {25, 100}},
                                                         {KEEP_WIDTH, {100, 400}}};
  for (const auto& c : cases) {
    const I18NImage& image = Make<I18NImage>([&](I18NImage& self) {
      self.object().Add<Image>();
      self.object().SetSize(Vec2(100));
      self._images = {{ZH, Picture(50, 200)}};
      self.sizeMode = c.first;
    });
    EXPECT_EQ(image.object().Size(), c.second);
  }
}

TEST_F(I18nComponentsTest, AssetsAreSwappedAndFallBackOnWhatWasThereAtFirst) {
  const Sprite usual = Picture(10, 10), chinese = Picture(20, 20);
  const AudioClip click = AudioClip::Load("audio/se/click");
  const Object& object = Build([&](Object& self) {
    self.Add<Image>().sprite = self.Add<SpriteRenderer>().sprite = usual;
    self.Add<AudioSource>();
    self.Add<I18NImage>()._images = self.Add<I18NSprite>()._sprites = {{ZH, chinese}};
    self.Add<I18NAudioSource>()._clips = {{ZH, click}};
  });
  const auto assets = [&] {
    return std::tuple(object.Need<Image>().sprite, object.Need<SpriteRenderer>().sprite,
                      object.Need<AudioSource>().clip);
  };
  EXPECT_EQ(assets(), std::tuple(chinese, chinese, click));
  // Swapping the clip does not start it.
  EXPECT_FALSE(object.Need<AudioSource>().IsPlaying());
  I18N::Instance().setLanguage(EN);
  // EN has no entries, so each component returns to what it held at first. For the sound that is
  // no clip at all.
  EXPECT_EQ(assets(), std::tuple(usual, usual, AudioClip()));
}

}  // namespace
