// A video asked for before a relogin and answered after it, on the new main screen: what it was
// for is paid all the same, once, and the screen that is there shows it.
#include "cash/economy_test.h"
#include "cash/offers/red_bag_offers.h"
#include "cash/stages/frb_data_manager.h"
#include "engine/draw/text.h"
#include "framework/tools/string_tool.h"
#include "game/main_screen/speed_up.h"
#include "game/main_screen/ui_game_main.h"

using namespace testing;

namespace {

// Past the overlay's give-up, the relogin, the sign-in and the loading screen.
constexpr const char* kSlowService = "40";

class ReloginVideoTest : public EconomyTest {
 protected:
  ReloginVideoTest() {
    save.unLockLevel = 5;
    save.coins = 300;
    save.levelNowList = {5,          5,          kEmptyCell, kEmptyCell,
                         kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell};
    // No red-bag offer after a purchase.
    Service("gameConfig", R"({"param1":"0"})");
  }

  // The player relogins and is left on the sign-in screen for `seconds`.
  void Relogin(double seconds = 3) {
    SendRelogin();
    Wait(1);
    Tap("UIReloginAlert/btnBack");
    Wait(seconds);
  }
  void SignIn(double extra = 0) {
    Tap("toggle");
    Tap("OnSingin");
    Wait(kLoadTime + extra);
  }

  // The player presses a video button on a slow service and relogins while its video is owed.
  // Its answer comes while the sign-in screen is up, unless the player signs in first.
  void AskThenRelogin(const std::function<void()>& press, bool isSigningInFirst = true) {
    Service("latency", kSlowService);
    press();
    Wait(1);
    Service("latency", "0.05");
    Wait(30);
    Relogin(isSigningInFirst ? 3 : 20);
    if (isSigningInFirst) SignIn();
  }

  static UIGameMain& Screen() { return UIGameMain::Current(); }
};

struct Reward {
  std::string name;
  bool isTrueMode;
  // Opens the offer on the main screen, and presses its video button.
  std::function<void()> open, press;
  // What the offer's video has paid so far, and what it pays.
  std::function<double()> paid;
  double reward;
  // What the new main screen shows of it.
  std::function<bool()> isShown;
};

TEST_F(ReloginVideoTest, AVideoThatAnswersAfterAReloginPaysWhatItWasForOnce) {
  const auto tap = [this](std::string target) { return [this, target] { Tap(target); }; };
  const auto coins = [this] { return Stored().coins; };
  const auto coinsShown = [this] {
    return Screen().moneyNumTex->text == StringTool::FormatKMBT(Stored().coins, "F0");
  };
  const auto gainShown = [this] { return IsOpen("UIRBGainRedBag"); };
  const auto openPacket = [] {
    Get<UIRBPassLvRedBag>().Open(UIRBPassLvRedBag::E_RBPopUpType::OpenRB);
  };
  const Reward rewards[] = {
      // A purchase leaves too few coins for the next.
      {"coins", true,
       [this] {
         Tap("buy");
         Tap("addCoinBtn");
       },
       tap("UIAddCoin/ClickGetBtn"), coins, 5.5 * 230, coinsShown},
      // Its own coins, and those that it spills swimming in the new pond and pays at the lap end.
      {"the coin fish", true,
       [this] {
         Tap("buy");
         Tap("ClickCoinFishBtn");
         Wait(2);
       },
       tap("UICoinFish/ClickGetBtn"), coins, 6 * 230 + 30 + 6 * 230, coinsShown},
      {"auto-merge", true, tap("autoBtn"), tap("UIAuoMix/ClickAutoMixBtn"),
       [this] { return -double(Stored().autoMixCount); }, 1, [] { return Screen().isAutoMix; }},
      // The new main screen shows the popup again, until the video pays.
      {"an unlock's red packet", true,
       [this] {
         Drag("cell0", "cell1");
         Wait(2.5);
       },
       tap("UIUnlock/ClickRPGetBtn"), [this] { return double(Stored().fakeRPNum); }, 10000,
       [this] { return !IsOpen("UIUnlock") && Stored().unlockOwedList.empty(); }},
      {"a red packet in the false mode", false, openPacket,
       [] { Get<UIRBPassLvRedBag>().ClickOpen(); },
       [this] { return double(CallCount("getRedPacketReward")); }, 1, gainShown},
      {"a red packet in the true mode", true, openPacket,
       [] { Get<UIRBPassLvRedBag>().ClickOpen(); },
       [] { return double(simulator::ReadLedger().coins.balance > 0); }, 1, gainShown},
      {"more coupons", true,
       [this] {
         Tap("TxPage");
         Wait(2);
         WatchVideo("UITXPage/ClickAdsBtn");
       },
       tap("UIGetRp/ClickDoubleGetBtn"), [this] { return double(Stored().RedPackgeAdNum); }, 1,
       [this] { return IsOpen("UIGetRp"); }},
      {"the speed-up", true, nullptr, tap("speedItem/speedUp"),
       [] { return double(RBSDKWrapper::FRBDataManager::I().adNum_special()); }, 1,
       [] { return Screen().speedItem->isSpeedUp; }},
  };
  for (const Reward& reward : rewards) {
    SCOPED_TRACE(reward.name);
    StoreInt("Signin", 1);
    Service("coins", "0");
    Service("tof", reward.isTrueMode ? "1" : "-1");
    StartWithSave();
    Wait(1);
    if (reward.open) reward.open();
    Wait(1);
    const double before = reward.paid();
    AskThenRelogin(reward.press);
    Wait(30);
    EXPECT_EQ(reward.paid() - before, reward.reward);
    EXPECT_TRUE(reward.isShown());
    Quit();
  }
}

// With no main screen to start it on, the boost waits for the next one, which starts it as it
// opens: auto-merge takes one of the day's uses then. A relogin after that starts nothing more.
TEST_F(ReloginVideoTest, ABoostWhoseVideoAnswersOnTheSignInScreenStartsOnTheNextMainScreenOnce) {
  struct Boost {
    std::string name;
    std::function<void()> open;
    std::string press;
    std::function<double()> paid;
    std::function<bool()> isRunning;
  };
  const Boost boosts[] = {
      {"auto-merge", [this] { Tap("autoBtn"); }, "UIAuoMix/ClickAutoMixBtn",
       [this] { return -double(Stored().autoMixCount); }, [] { return Screen().isAutoMix; }},
      {"the speed-up", nullptr, "speedItem/speedUp",
       [] { return double(RBSDKWrapper::FRBDataManager::I().adNum_special()); },
       [] { return Screen().speedItem->isSpeedUp; }},
  };
  // No pair, whose merge would open the unlock popup over the sign-in screen's alert.
  save.levelNowList[1] = kEmptyCell;
  for (const Boost& boost : boosts) {
    SCOPED_TRACE(boost.name);
    StoreInt("Signin", 1);
    StartWithSave();
    Wait(1);
    if (boost.open) boost.open();
    Wait(1);
    const double before = boost.paid();
    AskThenRelogin([&] { Tap(boost.press); }, false);
    SignIn();
    EXPECT_EQ(boost.paid() - before, 1);
    EXPECT_TRUE(boost.isRunning());
    Relogin();
    SignIn();
    EXPECT_EQ(boost.paid() - before, 1);
    EXPECT_FALSE(boost.isRunning());
    Quit();
  }
}

// The red-bag controller, which pays a red packet's video, goes with its scene: one that answers
// while the sign-in screen is up is paid when the next main screen comes.
TEST_F(ReloginVideoTest, ARedPacketWhoseVideoAnswersOnTheSignInScreenIsPaidOnTheNextMainScreen) {
  for (const bool isTrueMode : {false, true}) {
    SCOPED_TRACE(isTrueMode ? "the true mode" : "the false mode");
    Service("coins", "0");
    Service("tof", isTrueMode ? "1" : "-1");
    StartWithSave();
    Wait(1);
    Get<UIRBPassLvRedBag>().Open(UIRBPassLvRedBag::E_RBPopUpType::OpenRB);
    Wait(1);
    const int asked = CallCount("getRedPacketReward");
    AskThenRelogin([] { Get<UIRBPassLvRedBag>().ClickOpen(); }, false);
    EXPECT_EQ(CallCount("getRedPacketReward"), asked);
    SignIn(5);
    EXPECT_EQ(CallCount("getRedPacketReward") - asked, isTrueMode ? 0 : 1);
    EXPECT_TRUE(IsOpen("UIRBGainRedBag"));
    Quit();
  }
}

// An unlock whose video pays on the sign-in screen is settled there, so its popup does not come
// back to close and ask for its level award: the next main screen asks for it.
TEST_F(ReloginVideoTest, AnUnlockPaidOnTheSignInScreenStillAsksForItsLevelAward) {
  save.unLockLevel = 4;
  save.levelNowList = {4,          4,          kEmptyCell, kEmptyCell,
                       kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell};
  Service("tof", "-1");
  StartWithSave();
  Wait(1);
  Drag("cell0", "cell1");
  Wait(2.5);
  const int asked = CallCount("getRedPacketReward");
  AskThenRelogin([this] { Tap("UIUnlock/ClickRPGetBtn"); }, false);
  EXPECT_EQ(Stored().fakeRPNum, 10000);
  SignIn(5);
  EXPECT_FALSE(IsOpen("UIUnlock"));
  EXPECT_EQ(CallCount("getRedPacketReward") - asked, 1);
}

// The saved game owes the popup until it is answered, so the next main screen shows it again;
// answered there with its coins, it is settled, and the video pays nothing when it comes.
TEST_F(ReloginVideoTest, AnUnlockAnsweredAgainOnTheNewMainScreenIsNotPaidTwice) {
  StartWithSave();
  Wait(1);
  Drag("cell0", "cell1");
  Wait(2.5);
  AskThenRelogin([this] { Tap("UIUnlock/ClickRPGetBtn"); });
  Wait(1);
  const double coins = Stored().coins;
  Click("UIUnlock/ClickGetBtn");
  Wait(30);
  EXPECT_GT(Stored().coins, coins);
  EXPECT_EQ(Stored().fakeRPNum, 0);
  EXPECT_FALSE(IsOpen("UIUnlock"));
}

}  // namespace
