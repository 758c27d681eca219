/*
 * Taps through the settings window and the hidden tuning panel as a player would, then compares
 * the live managers, the clipboard and the saved values with what the taps should have done. The
 * window is closed and opened again within a test, so that anything left over from an earlier
 * visit shows up in the next.
 */
#include "cash/managers/wechat_data_manager.h"
#include "engine/platform/device.h"
#include "framework/audio/audio_manager.h"
#include "game/game_manager.h"
#include "game/game_test.h"

using namespace testing;

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, EachSwitchFlipsOnceATapOnEveryVisit) {
  StartWithSave();
  const AudioManager& audio = AudioManager::Instance();
  Click("set");
  Tap("musicBtn");
  EXPECT_EQ(std::pair(audio.canPlayMusic, audio.canPlaySound), std::pair(false, true));
  Click("UISetting/Close");
  // A handler added again at each opening would flip music twice on this visit and leave it off.
  Click("set");
  Tap("musicBtn");
  Tap("soundBtn");
  EXPECT_EQ(std::pair(audio.canPlayMusic, audio.canPlaySound), std::pair(true, false));
}

TEST_F(SettingsTest, TheSupportGroupIsForThoseWhoHaveWithdrawnAYuan) {
  StartWithSave();
  auto& record = WeChatDataManager::Instance().txRecordmissionData.data.emplace_back();
  // Amounts are in fen, so 99 is one short of a yuan and 100 is exactly one.
  for (const int fen : {99, 100}) {
    record.money = fen;
    Click("set");
    EXPECT_EQ(TryTap("ClickCopyBtn"), fen == 100);
    Click("UISetting/Close");
  }
  EXPECT_THAT(Device::Current().clipboard, MatchesRegex("[0-9]+"));
}

TEST_F(SettingsTest, TheTuningPanelNeedsFourTapsTheCodeAndSoundValues) {
  Setting("accessCode", "123456");
  StartWithSave();
  // The count of taps starts afresh at each opening: three taps, a close and three more must not
  // open the panel, but the fourth tap of the second visit does.
  for (int visit = 0; visit < 2; ++visit) {
    Click("set");
    for (int tap = 0; tap < 3; ++tap) Tap("ClickTestBtn");
    EXPECT_FALSE(IsOpen("UITest"));
    Click(visit == 0 ? "UISetting/Close" : "ClickTestBtn");
  }
  // The toggle is tried before each code, so the second round also shows that the first code
  // unlocked nothing.
  for (const char* code : {"140725", "123456"}) {
    EXPECT_FALSE(TryTap("toggle3"));
    Type("inputField", code);
    Click("ClickokBtn");
  }

  const GameManager& game = GameManager::Instance();
  Type("intput1", "-1");
  Tap("toggle1");
  Tap("toggle3");
  // The valid -1 typed above must not take effect while the other field is bad: closing applies
  // both values or neither, so the coefficient stays 8.
  for (const char* bad : {"", "soon", "-3", "nan"}) {
    Type("intput2", bad);
    Click("UITest/Close");
    ASSERT_TRUE(IsOpen("UITest")) << bad;
    EXPECT_EQ(game.buyFishShowADCoe, 8);
  }
  Type("intput2", "12.5");
  Click("UITest/Close");
  EXPECT_FALSE(IsOpen("UITest"));
  EXPECT_EQ(game.buyFishShowADCoe, -1);
  EXPECT_EQ(game.qipaoTimer, 12.5f);
  EXPECT_EQ(game.coinFishTimer, 100);
  EXPECT_THAT((std::vector{Saved("ibu"), Saved("test"), Saved("debug")}), Each("20"));

  Quit();
  Resume();
  EXPECT_TRUE(GameManager::Instance().isIbu);
}

}  // namespace
