// On a slow service one video is owed an answer at a time: another offer asked for meanwhile is
// refused with a word to the player, and the answer pays only the offer that asked, once.
#include <algorithm>
#include <optional>

#include "cash/economy_test.h"
#include "cash/gain/ui_rb_gain_red_bag.h"
#include "cash/offers/red_bag_offers.h"
#include "cash/page/ui_ads_tips.h"
#include "cash/page/ui_tx_page.h"
#include "game/main_screen/speed_up.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/ui_unlock.h"
#include "game/popups/video_offers.h"
#include "sdk/ads/owed_video.h"
#include "sdk/video/rewarded_video.h"
#include "ui/windows/ui_manager.h"

using namespace testing;

namespace {

// Longer than the overlay waits, so that the player can touch the screen again.
constexpr double kOverlayGivesUp = 31;

class OneVideoOwedTest : public EconomyTest {
 protected:
  // What the player has been told, on the game's screens and the cash screens.
  std::vector<std::string> Told() const {
    std::vector<std::string> told = Texts("UITips");
    for (const std::string& toast : Toasts()) told.push_back(toast);
    return told;
  }

  // Opens the withdrawal window on a fresh start, and taps one of its video buttons on a service
  // that answers only after the overlay has given up.
  void AskInTheWithdrawalWindowSlowly(const std::string& button) {
    Service("coins", "10000");
    StartAfresh();
    Tap("RBInfoRoot/btnWithdraw");
    Wait(2);
    Service("latency", "40");
    Tap("UIWithdrawCashRootOld/" + button);
    Wait(kOverlayGivesUp);
  }

  // Counts the calls from here on.
  void StartAfresh() {
    StartWithSave();
    Wait(0.4);
    ForgetCalls();
  }
};

// Three plain videos asked for while the first is still owed its answer, and the gain window's
// 再领一个 after them: before, the last request heard every answer and was paid for each.
TEST_F(OneVideoOwedTest, ARequestMadeWhileAnotherIsOwedIsRefusedAndPaysForNoOtherAnswer) {
  Service("tof", "-1");
  save.coins = 1e6;
  StartAfresh();
  Service("latency", "100");
  Get<UIAddCoin>().Init(550);
  Get<UIAddCoin>().ClickGetBtn();
  Wait(10);
  Get<UICoinFish>().Init(600, nullptr);
  Get<UICoinFish>().ClickGetBtn();
  Wait(10);
  Get<UIAuoMix>().Init();
  Get<UIAuoMix>().ClickAutoMixBtn();
  Wait(10);
  Open("UIRBGainRedBag");
  Get<UIRBGainRedBag>().BtnAd();
  Frames(2);
  EXPECT_THAT(Told(), Contains(kVideoNotReadyText));
  const double coins = Stored().coins;
  Wait(100);
  EXPECT_EQ(Stored().coins, coins + 550) << "the first video pays its own offer, once";
  EXPECT_EQ(CallCount("getRedPacketReward"), 0);

  Service("latency", "0.05");
  Get<UIRBGainRedBag>().BtnAd();
  Wait(10);
  EXPECT_EQ(CallCount("getRedPacketReward"), 1) << "once nothing is owed, a request is heard";
}

// An offer whose video is still owed its answer, and that the player has only closed, meets
// another offer. `paid` is what the offer's video has paid, on a scale that two offers may share.
struct Offer {
  std::string name, window;
  std::function<void()> open, ask, close;
  std::string scale;
  std::function<double()> paid;
  double reward;
};

TEST_F(OneVideoOwedTest, AnOffersLateAnswerPaysItOnceAndLeavesTheNextOfferAlone) {
  save.coins = 1e6;
  const auto tap = [this](std::string target) { return [this, target] { Tap(target); }; };
  std::optional<EventCount> announced;
  const auto coins = [this] { return Stored().coins; };
  const auto level = [] { Get<UIUnlock>().Init(10); };
  const Offer offers[] = {
      {"coins", "UIAddCoin", [] { Get<UIAddCoin>().Init(550); }, tap("UIAddCoin/ClickGetBtn"),
       tap("UIAddCoin/ClickCloseBtn"), "coins", coins, 550},
      {"coin fish", "UICoinFish", [] { Get<UICoinFish>().Init(600, nullptr); },
       tap("UICoinFish/ClickGetBtn"), tap("UICoinFish/ClickCloseBtn"), "coins", coins, 600},
      {"red bag", "UIRBPassLvRedBag", [this] { Open("UIRBPassLvRedBag"); },
       [] { Get<UIRBPassLvRedBag>().ClickOpen(); }, tap("UIRBPassLvRedBag/btnClose"), "announced",
       [&] { return double(announced->heard); }, 1},
      {"coupon", "UITXPage", [] { Get<UITXPage>().Init(); }, [] { Get<UITXPage>().ClickAdsBtn(); },
       [] { Get<UITXPage>().Close(); }, "coupon", [this] { return double(IsOpen("UIGetRp")); }, 1},
      {"withdrawal", "UIAdsTips",
       [] {
         Get<UIAdsTips>().Init(
             0.3f, {.curMoney = 30, .itemType = 1, .remainTimes = 1, .totalCount = 3000});
       },
       [] { Get<UIAdsTips>().ClickTXBtn(); }, tap("UIAdsTips/Close"), "wxtx",
       [this] { return double(CallCount("wxtx")); }, 1},
      {"再领一个", "UIRBGainRedBag", [this] { Open("UIRBGainRedBag"); },
       [] { Get<UIRBGainRedBag>().BtnAd(); }, tap("UIRBGainRedBag/btnGain"), "announced",
       [&] { return double(announced->heard); }, 1},
      // Its video is never the first here, since the popup has no way out but its other choice.
      {"level packet", "UIUnlock", level, tap("UIUnlock/ClickRPGetBtn"), nullptr, "packets",
       [this] { return double(Stored().fakeRPNum); }, 10000},
  };
  for (const Offer& first : offers) {
    for (const Offer& second : offers) {
      if (&first == &second || !first.close) continue;
      SCOPED_TRACE(first.name + ", then " + second.name);
      Service("coins", "100000");
      StartAfresh();
      announced.emplace(RBEvents::ADRBSucc);
      first.open();
      Wait(1);
      const double firstBefore = first.paid();
      Service("latency", "40");
      first.ask();
      Wait(kOverlayGivesUp);
      first.close();
      Wait(1);
      second.open();
      Wait(1.5);
      const double secondBefore = second.paid();
      second.ask();
      Frames(2);
      EXPECT_THAT(Told(), Contains(kVideoNotReadyText));
      Service("latency", "0.05");
      Wait(15);

      EXPECT_EQ(first.paid() - firstBefore, first.reward);
      if (second.scale != first.scale) {
        EXPECT_EQ(second.paid(), secondBefore);
      }
      EXPECT_TRUE(IsOpen(second.window)) << "the first video's start or answer closed it";
      Quit();
    }
  }
}

// The withdrawal window's two videos, the second asked while the first is owed its answer. Before,
// the answer was judged by the advert type of the latest request.
TEST_F(OneVideoOwedTest, AnAnswerIsJudgedByTheAdvertTypeOfItsOwnRequest) {
  for (const bool isWithdrawalFirst : {true, false}) {
    SCOPED_TRACE(isWithdrawalFirst ? "the withdrawal first" : "the coins first");
    AskInTheWithdrawalWindowSlowly(isWithdrawalFirst ? "TxBtn" : "adBtn");
    Tap(isWithdrawalFirst ? "UIWithdrawCashRootOld/adBtn" : "UIWithdrawCashRootOld/TxBtn");
    Frames(2);
    EXPECT_THAT(Told(), Contains(kVideoNotReadyText));
    Wait(12);
    Service("latency", "0.05");
    Wait(20);
    EXPECT_EQ(CallCount("wxtx"), isWithdrawalFirst ? 1 : 0);
    if (!isWithdrawalFirst) {
      ASSERT_TRUE(IsOpen("UIRBGainRedBag"));
      // The block of what the service paid in coins.
      EXPECT_THAT(Texts("UIRBGainRedBag"), Contains(HasSubstr("提现券")));
      EXPECT_THAT(Texts("UIRBGainRedBag"), Not(Contains("+0")));
    } else {
      EXPECT_FALSE(IsOpen("UIRBGainRedBag"));
    }
    Quit();
  }
}

// The mode is decided again before every red-bag video, also before one that is refused: the answer
// of the one owed is judged in the mode in which it was asked for. Before, the true mode's coin
// video asked for a red packet of the false mode, and the false mode's video showed no coins.
TEST_F(OneVideoOwedTest, AnAnswerIsJudgedInTheModeOfItsOwnRequest) {
  for (const bool isTrueMode : {true, false}) {
    SCOPED_TRACE(isTrueMode ? "asked in the true mode" : "asked in the false mode");
    Service("tof", isTrueMode ? "1" : "-1");
    Service("coins", "10000");
    StartAfresh();
    Tap("RBInfoRoot/btnWithdraw");
    Wait(2);
    Service("latency", "40");
    Tap("UIRBWithdrawCash/adBtn");
    Wait(1);
    Service("latency", "0.05");
    Wait(kOverlayGivesUp);
    Service("tof", isTrueMode ? "-1" : "1");
    Tap("UIRBWithdrawCash/adBtn");
    Frames(2);
    EXPECT_THAT(Told(), Contains(kVideoNotReadyText));
    Wait(15);
    EXPECT_EQ(CallCount("getRedPacketReward"), isTrueMode ? 0 : 1);
    ASSERT_TRUE(IsOpen("UIRBGainRedBag"));
    EXPECT_EQ(std::ranges::count(Texts("UIRBGainRedBag"), "提现券（1万券=1元）"),
              isTrueMode ? 1 : 0);
    Quit();
  }
}

// A long frame, as when the host was suspended, is a third of a second of the game's time: the
// coin offer's video asked before it is still owed, so the ×2 asked after it is refused, and the
// answer pays the coins. Before, the give-up counted the frame whole and the answer started ×2.
TEST_F(OneVideoOwedTest, ALongFrameGivesUpNoVideo) {
  save.coins = 10;
  StartAfresh();
  Tap("addCoinBtn");
  Wait(1);
  const double offered = Get<UIAddCoin>().coinNum;
  ASSERT_GT(offered, 0);
  Service("latency", "40");
  Tap("UIAddCoin/ClickGetBtn");
  Wait(kOverlayGivesUp);
  LongFrame(DorvNative::Ads::OwedVideo::kGiveUpSeconds + 1);
  Tap("UIAddCoin/ClickCloseBtn");
  Wait(1);
  Tap("speedItem/speedUp");
  Frames(2);
  EXPECT_THAT(Told(), Contains(kVideoNotReadyText));
  Service("latency", "0.05");
  Wait(30);
  EXPECT_EQ(Stored().coins, 10 + offered);
  EXPECT_FALSE(Get<UIGameMain>().speedItem->isSpeedUp);
}

// A coin video that the service has not answered in five minutes of play is given up, and a
// plain video is asked for after it; then the first answers. The answer belongs to no request,
// but the service has paid it.
TEST_F(OneVideoOwedTest, ACoinVideoAnsweredAfterItWasGivenUpStillShowsItsCoins) {
  Service("coins", "10000");
  StartAfresh();
  Open("UIRBGainRedBag");
  Wait(kRevealTime);
  // It starts twenty seconds after the give-up.
  Service("latency", "320");
  Get<UIRBGainRedBag>().BtnAd();
  Wait(kOverlayGivesUp);
  Tap("UIRBGainRedBag/btnGain");
  Wait(DorvNative::Ads::OwedVideo::kGiveUpSeconds - kOverlayGivesUp + 1);
  Service("latency", "0.05");
  Get<UIAddCoin>().Init(550);
  Get<UIAddCoin>().ClickGetBtn();
  Frames(2);
  EXPECT_THAT(Told(), Not(Contains(kVideoNotReadyText))) << "the first video was given up";
  Wait(30);
  ASSERT_GT(simulator::ReadLedger().coins.balance, 10000) << "the first video was paid";
  // Its red packets come by their own road, to the gain window.
  Tap("UIRBGainRedBag/btnGain");
  ExpectBackOnTheMainScreen();
}

// One withdrawal is owed an answer at a time, as one video is: another asked for meanwhile is
// refused at once, before its video. Before, both went, and the whole balance's answer reached the
// tier's caller, which told "0.30元" while 12元 went.
TEST_F(OneVideoOwedTest, AWithdrawalAskedForWhileAnotherIsOwedIsRefusedBeforeItsVideo) {
  const std::pair<std::string, std::function<void()>> seconds[] = {
      {"the page's tier", [this] { Tap("UITXPage/ClickTxBtn"); }},
      {"the withdrawal window's tier",
       [this] {
         Tap("UITXPage/Close");
         Wait(1);
         Tap("RBInfoRoot/btnWithdraw");
         Wait(1);
         Tap("UIWithdrawCashRootOld/TxBtn");
       }},
  };
  for (const auto& [second, ask] : seconds) {
    SCOPED_TRACE(second);
    Service("coins", "120000");
    StartAfresh();
    Tap("TxPage");
    Wait(2);
    Tap("UITXPage/ClickAllTx");
    Wait(1);
    Service("latency", "40");
    Wait(3);
    Service("latency", "0.05");
    ask();
    Wait(1);
    EXPECT_THAT(Told(), Contains(DorvNative::Ads::kWithdrawalQueuedText));
    EXPECT_EQ(CallCount("playRewardedVideo"), 1);
    Wait(45);
    EXPECT_THAT(Texts("UITXSucces"), Contains("恭喜你提现12.00元成功！"));
    EXPECT_EQ(CallCount("wxtx"), 0);
    EXPECT_EQ(Withdrawn().back(), 1200);
    Quit();
  }
}

}  // namespace
