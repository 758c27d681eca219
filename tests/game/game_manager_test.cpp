/*
 * Starts the whole game on a prepared save, store and service replies, then checks what it reads
 * at startup and which windows open. A case sets up `save` and `Service` first, because
 * `StartWith` writes the save and boots the game. Cases that loop end each round with `Quit`, so
 * the next round boots afresh and reads its own configuration.
 */
#include "game/game_manager.h"

#include <fstream>
#include <functional>

#include "engine/platform/clock.h"
#include "game/main_screen/main_screen_test.h"

using namespace testing;

namespace {

using GameManagerTest = MainScreenTest;

TEST_F(GameManagerTest, ABadTuningValueKeepsItsDefaultAndTheOfflineCheckStillRuns) {
  using Tuning = std::tuple<int, float, float, int>;
  // The tuple follows the order param1 to param4. Keys are judged one by one: in the second row
  // "many", "-4" and "nan" fall back to 8, 30 and 100, while the valid "7" is still taken. Text
  // that does not parse leaves all four defaults.
  const std::pair<const char*, Tuning> cases[] = {
      {R"({"param1":"-1","param2":"12.5","param3":"60","param4":"3"})", {-1, 12.5f, 60, 3}},
      {R"({"param1":"many","param2":"-4","param3":"nan","param4":"7"})", {8, 30, 100, 7}},
      {"{broken", {8, 30, 100, 5}}};
  // A pond cell holds only the marker `P`; the level of its fish stands in `fishInPoorList`, so
  // both are needed for a fish that earns.
  save.fishInPoorList[0] = 0;
  save.signTime = "2026/3/1 9:00:00";
  for (const auto& [config, tuning] : cases) {
    Service("gameConfig", config);
    StartWith({P});
    const GameManager& m = GameManager::Instance();
    EXPECT_EQ(Tuning(m.buyFishShowADCoe, m.qipaoTimer, m.coinFishTimer, m.FullAdNum), tuning);
    EXPECT_TRUE(IsOpen("UIOffline"));
    Quit();
  }
}

TEST_F(GameManagerTest, OfflineEarningsNeedAFishInThePondAndATimeOfLeaving) {
  StartWith({0});
  Quit();
  Resume();
  EXPECT_FALSE(IsOpen("UIOffline"));
  Tap("cell0/outBtn");
  Quit();
  Resume();
  EXPECT_TRUE(IsOpen("UIOffline"));
}

TEST_F(GameManagerTest, AnOldGameThatCannotBeReadIsToldOfOnceOnTheFirstScreen) {
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"the saved game", [this] { Store("gameGameSave+SaveData", R"({"coins":"many")"); }},
      {"the whole store",
       [this] { std::ofstream(DataDir() + "/game.db", std::ios::binary) << "not a database"; }},
  };
  // A damaged store has lost the sign-in too.
  const auto start = [this] {
    Start();
    // The sign-in controls are there only after the store was lost, hence the tolerant `TryTap`.
    if (TryTap("toggle")) Tap("OnSingin");
    Wait(3);
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    damage();
    start();
    EXPECT_THAT(Texts("UINotice"), Contains(HasSubstr("之前的游戏进度无法读取")));
    Click("UINotice/ClickOkBtn");
    EXPECT_FALSE(IsOpen("UINotice"));
    Quit();
    // The second start runs without new damage, so a notice here would mean that the loss is
    // reported twice.
    start();
    EXPECT_FALSE(IsOpen("UINotice"));
    Quit();
  }
}

// A kill finds the quit time a beat behind at most, and a loss of focus finds it current, also
// after a long while in which nothing else was saved (no fish in the pond, so no lap is paid).
TEST_F(GameManagerTest, TheStoredQuitTimeKeepsUpWhileNothingIsSaved) {
  const auto secondsBehind = [this] {
    return wallclock::Now().SecondsSince(LocalTime::Parse(Stored().signTime).value());
  };
  Clock("2026-03-01T10:00:00");
  save.signTime = "2026/3/1 9:00:00";
  StartWith({0, 1});
  Wait(62.5);
  EXPECT_LE(secondsBehind(), 5);
  LoseFocus();
  EXPECT_LT(secondsBehind(), 1);
  Kill();
}

TEST_F(GameManagerTest, TheTuningPanelsKeysOverruleTheIbuFlag) {
  Service("ibu", "true");
  // With 0 stored the service's flag counts and `isIbu` is true; with 20 stored it is false
  // although the service still says "true".
  for (const int debug : {0, 20}) {
    StoreInt("debug", debug);
    StartWith({});
    EXPECT_EQ(GameManager::Instance().isIbu, debug == 0);
    Quit();
  }
}

TEST_F(GameManagerTest, EverySoManyPurchasesOpenAnOffer) {
  // Each pair is the configured interval and the purchases made when the loop ends: -1 opens the
  // offer on the first, 3 on the third, and 0 never, so the loop runs until the board is full.
  const std::pair<int, int> firstOffers[] = {{-1, 1}, {3, 3}, {0, kCellCount}};
  for (const auto& [every, expected] : firstOffers) {
    Service("gameConfig", fmt::format(R"({{"param1":"{}"}})", every));
    StartWith({});
    int bought = 0;
    for (; bought < kCellCount && !IsOpen("UIRBPassLvRedBag"); ++bought) Tap("buy");
    EXPECT_EQ(bought, expected);
    EXPECT_EQ(IsOpen("UIRBPassLvRedBag"), every != 0);
    Quit();
  }
}

TEST_F(GameManagerTest, EachButtonOfTheFrameOpensItsWindow) {
  const std::pair<const char*, const char*> buttons[] = {
      {"shop", "UIShop"},          {"autoBtn", "UIAuoMix"},
      {"addCoinBtn", "UIAddCoin"}, {"set", "UISetting"},
      {"map", "UIFishMap"},        {"activityBtn", "UIDragonActivity"},
      {"TxPage", "UITXPage"},      {"levelUpRpBtn", "UILevelUpAward"},
      {"shareBtn", "UIRBShare"}};
  save.coins = 0;
  // A new start for each button keeps one window from covering the next button.
  for (const auto& [button, window] : buttons) {
    StartWith({});
    Tap(button);
    EXPECT_TRUE(IsOpen(window)) << button;
    Quit();
  }
}

}  // namespace
