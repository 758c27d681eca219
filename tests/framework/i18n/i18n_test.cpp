/*
 * Checks how the translations are read, which language is chosen at the start and what is returned
 * when a text is missing. I18N::Instance reads the registered settings, the store and the device
 * when it is first made, so each case prepares those before calling it. The log is part of the
 * result, since faulty data is reported there and otherwise skipped.
 */
#include "framework/i18n/i18n.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "framework/i18n/i18n_config.h"
#include "support/engine_test.h"

namespace {

using namespace DorvUtils::I18n;
using enum LanguageCode;
using testing::Contains;
using testing::HasSubstr;

class I18nTest : public EngineTest {
 protected:
  static I18N& StartWith(I18nConfig config) {
    resources::RegisterSettings(I18nConfig::kPath, std::move(config));
    return I18N::Instance();
  }
  // The line with only a dash and the column without a language are skipped. "ok" occurs twice,
  // and the first one counts.
  const TextAsset words{"words", "key,ZH,,EN\n-\nok,好,note,OK\nok,坏,,Bad\n"};
};

TEST_F(I18nTest, TheGamesOwnFilesReadCleanlyInBothLanguages) {
  RegisterI18nConfig();
  I18N& i18n = I18N::Instance();
  EXPECT_EQ(i18n.GetValue("merges_left", I18N::Parameters{"3"}), "再合成3次");
  // The same row is found by its number here and by a name further down.
  EXPECT_EQ(i18n.GetValue("dragons", 34, "name"), "白龙");
  i18n.setLanguage("EN");
  EXPECT_EQ(i18n.GetValue("dragons", "white", "name"), "White Dragon");
  EXPECT_THAT(i18n.GetValue("^how_to_merge"), HasSubstr("level\nto merge"));
  // The exact list shows that the game's own files cause no warning.
  EXPECT_THAT(logged, testing::ElementsAre("自动初始化 I18N组件", "本机语言是:zh-CN >ZH",
                                           "自动设置当前语言:ZH", "自动设置当前语言:EN"));
  EXPECT_THROW(i18n.setLanguage("XX"), Error);
}

TEST_F(I18nTest, TheStartingLanguageFollowsTheStoreTheDeviceOrTheDebugSetting) {
  // A stored language counts only with langSave, and one that cannot be read gives EN. keepDebug
  // puts DE in place of a stored language, but with nothing stored the device still decides, as
  // "ja" shows. A device language needs a known form: "zh-Hant-HK" gives TW, while a bare "zh" or
  // "ko" gives EN.
  const struct {
    const char *stored, *device;
    bool langSave, keepDebug;
    LanguageCode expected;
  } cases[] = {{"KO", "fr", true, false, KO},      {"junk", "fr", true, false, EN},
               {"KO", "pt-BR", false, false, PT},  {nullptr, "zh-Hant-HK", true, false, TW},
               {nullptr, "zh", false, false, EN},  {nullptr, "ko", false, false, EN},
               {nullptr, "frr", false, false, EN}, {"KO", "fr", true, true, DE},
               {nullptr, "ja", true, true, JP}};
  for (const auto& c : cases) {
    Restart();
    Store::Game().EraseAll();
    if (c.stored) Store::Game().SetString("game_language", c.stored);
    Device::Current().language = c.device;
    const I18N& i18n = StartWith({DE, c.keepDebug, words, {}, {}, c.langSave});
    EXPECT_EQ(i18n.gameLang(), c.expected) << c.device;
    // The choice is written back whether or not langSave is set.
    EXPECT_EQ(Store::Game().GetString("game_language"), NameOf(c.expected));
  }
}

TEST_F(I18nTest, WithoutAConfigurationItReadsTheFilesThatItsSceneGaveIt) {
  const I18N& i18n = Make<I18N>([this](I18N& made) { made._langWordFile = words; });
  EXPECT_EQ(i18n.GetValue("ok"), "好");
}

TEST_F(I18nTest, ALanguageWithoutWordsGivesWayToEnglish) {
  // No files are given at all here. When files are there but lack a language, it can still be
  // chosen, as KO is further down.
  I18N& i18n = StartWith({});
  EXPECT_THAT(logged, Contains("NOT SUPPORT LANG:ZH USE:EN instead"));
  i18n.setLanguage(TH);
  EXPECT_THAT(logged, Contains("Language TH not recognized! Using default language."));
  EXPECT_EQ(i18n.gameLang(), EN);
}

TEST_F(I18nTest, AListenerThatFailsAtTheStartLeavesEnglish) {
  // Must listen before the start, because ZH is announced while the instance is being made. The
  // error then makes it fall back to EN, which this listener accepts.
  const Subscription listening = I18N::OnLanguageChanged(+[](LanguageCode language) {
    if (language != EN) throw Error("no font");
  });
  EXPECT_EQ(StartWith({.langWordFile = words}).gameLang(), EN);
}

TEST_F(I18nTest, AMissingTextComesFromEnglishThenFromTheCaller) {
  I18N& i18n = StartWith({.langWordFile = words});
  EXPECT_EQ(i18n.GetValue("ok"), "好");
  i18n.setLanguage(KO);
  EXPECT_FALSE(i18n.HasKey("ok"));
  EXPECT_EQ(i18n.GetValue("ok"), "OK");
  // An empty key gives an empty text and does not use the caller's fallback.
  EXPECT_EQ(i18n.GetValue("", "else"), "");
  EXPECT_EQ(i18n.GetValue("none", "else"), "else");
  EXPECT_EQ(i18n.GetValue("list", 1, "name", "else"), "else");
  EXPECT_THAT(logged, Contains("noneis not find"));
}

TEST_F(I18nTest, FaultyLinesAndColumnsAreSkippedWithAWarning) {
  const I18N& i18n =
      StartWith({.langWordFile = {"words", "key,AA,ZH\n-\nok,?,好\n"},
                 .langSectionFile = {"parts", "^a\r\nZH\t旧\rno tab\nBB\t?\nZH\t新\nZH\t\n"},
                 .textFiles = {{"list", "id,name,name\n,CC,ZH\n1,?,甲\n1,?,乙\n"}}});
  EXPECT_EQ(i18n.GetValue("ok") + i18n.GetValue("^a") + i18n.GetValue("list.1.name"), "好新甲");
  for (const char* warning : {"AA", "no tab", "BB", "CC", "list.1.name 重复添加"}) {
    EXPECT_THAT(logged, Contains(HasSubstr(warning)).Times(1));
  }
}

}  // namespace
