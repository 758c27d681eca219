#include <functional>

#include "game/board/board_rules.h"
#include "game/game_manager.h"
#include "game/game_test.h"
#include "game/popups/ui_unlock.h"
#include "game/popups/video_offers.h"
#include "ui/windows/ui_manager.h"

using namespace testing;

namespace {

class PopupsTest : public GameTest {
 protected:
  // Fish that earn 10 a second, left at 7:30 for a start at 10:00.
  void ComeBackToThePond() {
    save.levelNowList[0] = save.levelNowList[1] = kPondCell;
    save.cellNowNum = 2;
    save.fishInPoorList[0] = 1;
    save.fishInPoorList[1] = 3;
    save.signTime = "2026/3/1 7:30:00";
    StartWithSave();
  }

  // What the tap adds to the stored coins.
  double Gain(std::string_view button) {
    const double before = Stored().coins;
    Tap(button);
    return Stored().coins - before;
  }

  UIUnlock& Unlock() { return *UIManager::Instance().OpenWindow<UIUnlock>(); }

  // The quit time moves on while the game runs.
  static GameSave::SaveData WithoutQuitTime(GameSave::SaveData game) {
    game.signTime.clear();
    return game;
  }
};

TEST_F(PopupsTest, OfflineEarningsCanOnlyBeCollectedAndOnlyOnce) {
  ComeBackToThePond();
  EXPECT_THAT(Texts("UIOffline"), AllOf(Contains(HasSubstr("2小时30分钟")), Contains("+45K")));
  EXPECT_THAT(TouchableControls(),
              Each(Field(&Object::name, AnyOf("ClickGetBtn", "ClickDoubleGetBtn", "native"))));
  // And the two seconds of the loading screen, at 10 a second.
  const double gain = Gain("ClickDoubleGetBtn");
  EXPECT_NEAR(gain, 90000, 30);
  TryTap("ClickDoubleGetBtn");
  TryTap("ClickGetBtn");
  EXPECT_EQ(Stored().coins, save.coins + gain);

  Quit();
  Resume();
  EXPECT_THAT(Texts("UIOffline"), Contains(HasSubstr("0小时0分钟")));
}

// However the game ends, the next start pays for the time away and never for time played; what an
// open window offered and did not pay is offered again, once. The pond earns only on the main
// screen, so the loading screen, and a slow sign-in on it, are time away too.
TEST_F(PopupsTest, OfflineEarningsPayOnlyTheTimeAwayHoweverTheGameEnds) {
  struct Ending {
    const char* name;
    std::function<void()> leave, comeBack;
    // After two and a half hours offered, two minutes played and an hour away; then after ten
    // minutes played and ten away. Ten minutes on the sign-in screen come on top of each.
    double hoursAgain;
    const char *offeredAgain, *offeredLater;
  };
  const auto quit = [this] { Quit(); };
  const auto resume = [this] { Resume(); };
  const auto relogin = [this] {
    SendRelogin();
    Wait(1);
    Click("UIReloginAlert/btnBack");
  };
  const auto signIn = [this] {
    Tap("toggle");
    Tap("OnSingin");
    Wait(3);
  };
  const Ending endings[] = {
      {"quit", quit, resume, 3.5, "3小时30分钟", "0小时10分钟"},
      {"kill", [this] { Kill(); }, resume, 3.5, "3小时30分钟", "0小时10分钟"},
      {"focus lost, then a kill",
       [this] {
         LoseFocus();
         Kill();
       },
       resume, 3.5, "3小时30分钟", "0小时10分钟"},
      {"relogin", relogin, signIn, 3.5, "3小时30分钟", "0小时10分钟"},
      {"quit while asked to sign in again, and a slow sign-in after the start",
       [&] {
         relogin();
         Quit();
       },
       [&] {
         Start();
         Wait(600);
         signIn();
       },
       3.5 + 1.0 / 6, "3小时40分钟", "0小时20分钟"},
  };
  for (const auto& [name, leave, comeBack, hoursAgain, offeredAgain, offeredLater] : endings) {
    SCOPED_TRACE(name);
    // Half a minute past the two and a half hours, so that a second more or less reads the same.
    Clock("2026-03-01T10:00:30");
    ComeBackToThePond();
    Wait(120);  // This is time played, not time away.
    leave();
    Wait(3600);
    comeBack();
    EXPECT_THAT(Texts("UIOffline"), Contains(HasSubstr(offeredAgain)));
    EXPECT_NEAR(Gain("UIOffline/ClickGetBtn"), (hoursAgain * 3600 + 30) * 5, 50);

    Wait(600);
    leave();
    Wait(600);
    comeBack();
    EXPECT_THAT(Texts("UIOffline"), Contains(HasSubstr(offeredLater)));
    Quit();
  }
}

TEST_F(PopupsTest, TheShopOpensOnWhatCanBeBought) {
  save.coins = 1e20;
  for (const auto& [best, lastOnSale] : {std::pair{0, 0}, {7, 5}, {20, 18}, {33, 31}}) {
    SCOPED_TRACE(best);
    save.unLockLevel = best;
    StartWithSave();
    for (int visit = 0; visit < 2; ++visit) {
      Click("shop");
      const std::string row = "row" + std::to_string(lastOnSale);
      Tap(row + "/buyBtn");
      EXPECT_EQ(Stored().levelNowList[visit], lastOnSale);
      EXPECT_THAT(Texts("row" + std::to_string(lastOnSale + 1)), Contains("待上架"));
      // A fling that is still running must not carry the next visit away.
      Press({400, 800});
      for (const float y : {900.0f, 1200.0f, 1500.0f}) Move({400, y});
      Release();
      Click("UIShop/Close");
    }
    EXPECT_EQ(Stored().levelNowList[2], kEmptyCell);
    Quit();
  }
}

TEST_F(PopupsTest, AnOfferPaysOnlyForAWatchedVideoAndGivesTheBannerBack) {
  StartWithSave();
  int released = 0;
  UIManager& windows = UIManager::Instance();
  const struct {
    std::string name, button;
    ::Action open;
    double coins;
  } offers[] = {
      {"UIAddCoin", "ClickGetBtn", [&] { windows.OpenWindow<UIAddCoin>()->Init(550); }, 550},
      {"UICoinFish", "ClickGetBtn",
       [&] { windows.OpenWindow<UICoinFish>()->Init(600, [&] { ++released; }); }, 600},
      {"UIAuoMix", "ClickAutoMixBtn", [&] { Tap("autoBtn"); }, 0},
  };
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.name);
    const GameSave::SaveData before = Stored();
    offer.open();
    Wait(0.5);
    EXPECT_THROW(Find("Adverts/banner"), Error);
    Service("video", "error");
    WatchVideo(offer.name + "/" + offer.button);
    EXPECT_EQ(WithoutQuitTime(Stored()), WithoutQuitTime(before));

    Service("video", "ok");
    WatchVideo(offer.name + "/" + offer.button);
    EXPECT_EQ(Stored().coins, before.coins + offer.coins);
    EXPECT_FALSE(IsOpen(offer.name));
    EXPECT_NO_THROW(Find("Adverts/banner"));
  }
  EXPECT_EQ(released, 1);
  EXPECT_EQ(Stored().autoMixCount, 19);
}

TEST_F(PopupsTest, AutoMergeIsRefusedOnceTheDaysVideosAreUsed) {
  save.autoMixCount = 1;
  save.autoMixEndTime = "2026/3/1 9:00:00";
  StartWithSave();
  Click("autoBtn");
  WatchVideo("ClickAutoMixBtn");
  Click("autoBtn");
  Click("ClickAutoMixBtn");
  EXPECT_THAT(Texts(), IsSupersetOf({"今日剩余0次", "今日剩余次数不足，明日再来"}));
  Click("ClickCloseBtn");
  Wait(1);
  Click("Adverts/closeCard");

  Clock("2026-03-02T10:01:00");
  Click("autoBtn");
  EXPECT_THAT(Texts(), Contains("今日剩余20次"));
}

TEST_F(PopupsTest, AnUnlockPaysCoinsOrARedPacketButNotBoth) {
  StartWithSave();
  Unlock().Init(10);
  Wait(2);
  EXPECT_THAT(Texts("UIUnlock"), IsSupersetOf({"LV11 河豚", "领取+30K金币"}));
  WatchVideo("ClickRPGetBtn");
  EXPECT_FALSE(IsOpen("UIUnlock"));
  EXPECT_EQ(Stored().fakeRPNum, 10000);
  EXPECT_EQ(Stored().coins, save.coins);
}

TEST_F(PopupsTest, UnlocksThatOverlapEachKeepTheirRewardAndTheLevelAward) {
  StartWithSave();
  Service("latency", "10");  // Keeps the award's popup out of the way.
  Unlock().Init(5);
  Wait(0.7);
  Unlock().Init(6);
  for (const auto& [coins, isAwarded] : {std::pair{460, true}, {1058, false}}) {
    Wait(2);
    EXPECT_EQ(Gain("UIUnlock/ClickGetBtn"), coins);
    EXPECT_EQ(std::exchange(GameManager::Instance().isReawd, false), isAwarded);
  }
  Wait(0.5);
  EXPECT_FALSE(IsOpen("UIUnlock"));
}

TEST_F(PopupsTest, ADragonIsStoredBeforeItIsShown) {
  save.dragonNumList = {1, 0, 0, 1, 0};
  StartWithSave();
  Unlock().Init(UIUnlock::kDragonLevel);
  EXPECT_THAT(Stored().dragonNumList, UnorderedElementsAre(1, 1, 1, 0, 0));
  Wait(2);
  EXPECT_THAT(Texts("UIUnlock"), Contains(StartsWith("神龙赐福 — ")));
  EXPECT_EQ(Gain("UIUnlock/ClickGetBtn"), 2 * board::PriceOf(31));
}

// A merge's popup that the player has not answered comes back at the next start, once, with its
// reward and its level award, whether the game ended with it open or before it opened.
TEST_F(PopupsTest, AnUnlockThatWasNotAnsweredIsOfferedAgainOnce) {
  const auto kill = [this] { Kill(); };
  const auto resume = [this] { Resume(); };
  struct Row {
    const char* name;
    int unlocked;
    double waitBeforeLeaving;
    std::function<void()> leave, comeBack;
    const char* shown;
    std::function<double()> take;
    // Of the fish table, which only a running game has.
    std::function<double()> reward;
    bool isAwarded;
  };
  const auto coins = [this] { return Gain("UIUnlock/ClickGetBtn"); };
  const Row rows[] = {
      {"a fish at an award level, killed", 4, 3, kill, resume, "LV6 接吻鱼", coins,
       [] { return 460.0; }, true},
      {"a fish at an award level, after a relogin", 4, 3,
       [this] {
         SendRelogin();
         Wait(1);
         Click("UIReloginAlert/btnBack");
       },
       [this] {
         Tap("toggle");
         Tap("OnSingin");
         Wait(3);
       },
       "LV6 接吻鱼",
       [this] {
         WatchVideo("UIUnlock/ClickRPGetBtn");
         return double(Stored().fakeRPNum);
       },
       [] { return 10000.0; }, true},
      {"a dragon, killed before its popup opened", kTopFishLevel, 0.1, kill, resume, "神龙赐福 — ",
       coins, [] { return 2 * board::PriceOf(31); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    save.unLockLevel = row.unlocked;
    save.levelNowList = {row.unlocked, row.unlocked, kEmptyCell, kEmptyCell,
                         kEmptyCell,   kEmptyCell,   kEmptyCell, kEmptyCell};
    StartWithSave();
    Drag("cell0", "cell1");
    Wait(row.waitBeforeLeaving);
    row.leave();
    row.comeBack();
    Wait(2);
    EXPECT_THAT(Texts("UIUnlock"), Contains(StartsWith(row.shown)));
    Calls();
    EXPECT_EQ(row.take(), row.reward());
    EXPECT_THAT(Calls(), Contains(StartsWith(R"(["getRedPacketReward")")).Times(row.isAwarded));
    EXPECT_THAT(Stored().dragonNumList, Contains(0).Times(row.unlocked == kTopFishLevel ? 4 : 5));

    Kill();
    Resume();
    EXPECT_FALSE(IsOpen("UIUnlock"));
    Quit();
  }
}

TEST_F(PopupsTest, TheCoinGiftPaysWhatItShows) {
  StartWithSave();
  Open("UILessCoins");
  Wait(0.5);
  EXPECT_THAT(Texts("UILessCoins"), Contains("X500"));
  EXPECT_EQ(Gain("UILessCoins/ClickGetBtn"), 500);
}

}  // namespace
