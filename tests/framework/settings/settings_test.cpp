/*
 * Checks the build settings and their overrides, the frame rate watcher and the resources manager
 * that is created on demand.
 */
#include "engine/core/error.h"
#include "framework/settings/fps_watcher.h"
#include "framework/settings/resources_manager.h"
#include "framework/settings/url_config.h"
#include "support/engine_test.h"

namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, AnOverrideLastsForOneApplication) {
  const URLConfig built = URLConfig::I();
  // The flag is set to the opposite of its built value, so the test holds for either build. Both
  // "false" and "1" are accepted spellings.
  URLConfig::Override("isRealName", built.isRealName ? "false" : "1");
  URLConfig::Override("type", "7");
  URLConfig::Override("accessCode", "007 x");
  EXPECT_NE(URLConfig::I().isRealName, built.isRealName);
  EXPECT_EQ(URLConfig::I().type, URLConfig::E_BuildType{7});
  EXPECT_EQ(URLConfig::I().accessCode, "007 x");
  Restart();
  EXPECT_EQ(URLConfig::I().accessCode, built.accessCode);
}

TEST_F(SettingsTest, ABadOverrideIsRefusedByNameAndChangesNothing) {
  const URLConfig::E_BuildType built = URLConfig::I().type;
  // An unknown name, two numbers outside the enum, a word that is no boolean and a fraction for an
  // integer. The error has to name the setting.
  for (const auto& setting : {std::pair{"noSuch", "1"},
                              {"type", "69"},
                              {"type", "-1"},
                              {"isDebug", "yes"},
                              {"colorId", "1.5"}}) {
    EXPECT_THAT([&] { URLConfig::Override(setting.first, setting.second); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(setting.first)));
  }
  EXPECT_EQ(URLConfig::I().type, built);
}

TEST_F(SettingsTest, TheFrameRateIsSetAndMeasuredEveryHalfSecond) {
  Make<FPSWatcher>([](FPSWatcher& watcher) { watcher.SetTargetFrameRate = true; });
  EXPECT_EQ(app->targetFrameRate, 60);
  Wait(0.4f);
  EXPECT_EQ(FPSWatcher::f_Fps(), 0);
  // 0.4 s plus seven frames of 1/60 s makes about 0.517 s, just past the first half second.
  Frames(7);
  EXPECT_NEAR(FPSWatcher::f_Fps(), 60, 0.1);
  // These 1.2 s cover two measurements, so the second has no fast frames left in it.
  for (int i = 0; i < 12; ++i) app->Frame(0.1f);
  EXPECT_NEAR(FPSWatcher::f_Fps(), 10, 0.1);
}

TEST_F(SettingsTest, TheResourcesManagerIsMadeOnFirstUse) {
  EXPECT_EQ(ResourcesManager::Instance().object().name, "[ResourcesManager]");
}

}  // namespace
