// A new player's first visit and return, by touches alone, judged by what is shown and stored.
#include "driver/play_test.h"
#include "engine/platform/json.h"
#include "engine/platform/store.h"
#include "framework/saves/game_save.h"

using namespace testing;

namespace {

class FirstSessionTest : public PlayTest {
 protected:
  GameSave::SaveData Stored() const {
    const std::string text = ::Store::Game().GetString("gameGameSave+SaveData");
    return json::Read<GameSave::SaveData>(text).value();
  }

  void Click(std::string_view target, double seconds = 0.5) {
    Tap(target);
    Wait(seconds);
  }

  void Merge(std::string_view from, std::string_view onto) {
    Drag(from, onto);
    Wait(0.5);
  }
};

TEST_F(FirstSessionTest, FromSignInToOfflineEarnings) {
  Start();
  Click("toggle");
  Click("OnSingin", 3);

  // The tutorial, and the welcome packet at its end.
  Merge("guideFish", "guideTarget");
  EXPECT_THAT(Texts("UIUnlock"), Contains("领取+600金币"));
  Click("UIUnlock/ClickGetBtn");
  Click("UIGuideTutorial/outBtn");
  Click("UIGuideTutorial/backBtn");
  Click("ClickCompleteBtn", 2);
  Click("UIFRBSupriceGain/btnGain", 3);
  EXPECT_THAT(Windows(), UnorderedElementsAre("UIGameMain", "UITips"));
  EXPECT_EQ(Stored().coins, 3600);

  // Two guppies make a second zebrafish, and the two of those a fish never seen before.
  Click("buy");
  Click("buy");
  EXPECT_THAT(Stored().levelNowList, ElementsAre(1, 0, 0, -1, -1, -1, -1, -1));
  Merge("cell2", "cell1");
  Merge("cell1", "cell0");
  Wait(2);
  EXPECT_THAT(Texts("UIUnlock"), Contains("LV3 霓虹灯鱼"));
  Click("UIUnlock/ClickGetBtn");
  EXPECT_EQ(Stored().unLockLevel, 2);
  EXPECT_EQ(Stored().coins, 4000);

  // It earns 4 a second, and a lap takes it 9.7 s.
  Click("cell0/outBtn", 10.5);
  const double coins = Stored().coins;
  EXPECT_NEAR(coins, 4038.8, 0.01);

  Quit();
  Wait(3600);
  Start();
  Wait(3);
  EXPECT_THAT(Texts("UIOffline"), Contains(HasSubstr("1小时0分钟")));
  const std::vector<std::string> texts = Texts("UIOffline");
  const auto offer = std::ranges::find(texts, '+', [](const std::string& text) { return text[0]; });
  ASSERT_NE(offer, texts.end());
  EXPECT_NEAR(std::stod(*offer), 7200, 8);
  Click("UIOffline/ClickGetBtn");
  EXPECT_DOUBLE_EQ(Stored().coins, coins + std::stod(*offer));
  EXPECT_THAT(Windows(), UnorderedElementsAre("UIGameMain", "UITips"));
}

}  // namespace
