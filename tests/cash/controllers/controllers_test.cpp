/*
 * Runs the cash controllers against a simulated service, from a request for a video or packet to
 * the windows, toasts, events and balances that it leaves. The waits carry the game past videos,
 * pops and coin flights, so many expectations hold only because of the wait before them. The
 * service's ledger is the reference: once the coins have landed, the balances on the screen must
 * match it.
 */
#include "cash/common/cash_host.h"
#include "cash/common/money.h"
#include "cash/common/ui_alert_open.h"
#include "cash/controllers/frb_server_ctrl.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/economy_test.h"
#include "cash/gain/ui_rb_gain_red_bag.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "engine/core/scene.h"
#include "engine/draw/graphic.h"
#include "sdk/keys/rb_ad_type.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ControllersTest : public EconomyTest {
 protected:
  void WatchRedBagVideo() {
    RBManager::I().ShowRBVideo(RBAdType::RedBag_Open, offer);
    EXPECT_TRUE(IsOpen("UIAdLoadingTip"));
    Wait(kVideoTime);
  }

  const VideoOffer offer;
};

TEST_F(ControllersTest, AVideoPaysInEitherModeAndTheCoinsReachTheBalances) {
  for (const bool isTrue : {true, false}) {
    Service("tof", isTrue ? "1" : "-1");
    Enter();
    const auto before = simulator::ReadLedger();
    WatchRedBagVideo();
    ASSERT_TRUE(IsOpen("UIRBGainRedBag"));
    EXPECT_FALSE(IsOpen("UIAdLoadingTip"));
    const auto after = simulator::ReadLedger();
    // Compares two truths: coins must rise in the first mode and must not in the second, while red
    // packets rise in both.
    EXPECT_EQ(after.coins.balance > before.coins.balance, isTrue);
    EXPECT_GT(after.redPackets.balance, before.redPackets.balance);

    Window<UIRBGainRedBag>().Close();
    Wait(kFlightTime);
    ExpectBalancesOfTheLedger();
    EXPECT_EQ(RBCtrl::I().trsEffectRoot->ChildCount(), 0);
    Quit();
  }
}

TEST_F(ControllersTest, AVideoThatGoesWrongLeavesOnlyAToast) {
  struct Case {
    const char* video;
    double seconds;
    const char* toast;
  };
  Enter();
  // Each wait has to end while the toast is still up, and 2 s later it must be gone, or the next
  // round would find two. The silent video needs by far the longest wait before its toast.
  for (const Case& c : {Case{"error", 0.5, "视频加载失败，请稍后重试"},
                        {"skip", 1.5, "看完视频才能领取奖励哦"},
                        {"silent", 30.5, "红包排队中，请稍后重新尝试~"}}) {
    Service("video", c.video);
    RBManager::I().ShowRBVideo(RBAdType::RedBag_Open, offer);
    Wait(c.seconds);
    EXPECT_THAT(Toasts(), ElementsAre(c.toast));
    EXPECT_FALSE(IsOpen("UIAdLoadingTip") || IsOpen("UIRBGainRedBag")) << c.video;
    Wait(2);
    EXPECT_THAT(Toasts(), IsEmpty());
  }
}

TEST_F(ControllersTest, EveryVideoOfADayReachesTheBalancesAndThenTheNextIsRefused) {
  Enter();
  // The loop ends only when GetDirectNum reaches zero, so each video watched has to bring it
  // closer to that.
  while (RBManager::I().GetDirectNum()) {
    WatchRedBagVideo();
    Window<UIRBGainRedBag>().Close();
    Wait(kFlightTime);
    ASSERT_EQ(RBCtrl::I().trsEffectRoot->ChildCount(), 0);
  }
  ExpectBalancesOfTheLedger();

  // Forgets the calls made during the loop, so that a playRewardedVideo found below could come
  // only from the refused request.
  Calls();
  RBManager::I().ShowRBVideo(RBAdType::RedBag_Open, offer);
  Frames();
  EXPECT_THAT(Toasts(), ElementsAre("今日红包已达上限，请明日再来"));
  EXPECT_THAT(CallsOf({"playRewardedVideo"}), IsEmpty());
  EXPECT_FALSE(IsOpen("UIAdLoadingTip"));
}

TEST_F(ControllersTest, APacketThatComesWhileTheGainWindowFadesOpensItAgain) {
  Enter();
  AskForPacket(E_FRBServerState::Ad);
  Window<UIRBGainRedBag>().Close();
  // No time passes after Close, so the request meets a window that is still closing and has to win
  // over that close.
  AskForPacket(E_FRBServerState::Ad);
  EXPECT_TRUE(IsOpen("UIRBGainRedBag"));
}

TEST_F(ControllersTest, APacketGoesWhereItsReasonSays) {
  Enter();
  const auto quiet = Windows();
  const EventCount prize(RBEvents::FRBExtraGainRB_DataChange);
  AskForPacket(E_FRBServerState::Turntable);
  EXPECT_EQ(prize.heard, 1);

  FRBManagerServer::I().isOpen = false;
  AskForPacket(E_FRBServerState::None);
  EXPECT_EQ(FRBManagerServer::I().coinsTotal(), simulator::ReadLedger().redPackets.balance);
  // Neither packet so far may have opened a window: the first became an event, the second only a
  // new balance.
  EXPECT_EQ(Windows(), quiet);

  FRBManagerServer::I().isOpen = true;
  ICashHost::I().isReawd = true;
  AskForPacket(E_FRBServerState::None);
  EXPECT_THAT(Texts("UIGameRedpackge"), Contains("您最高可获得："));
}

TEST_F(ControllersTest, AReloginLeadsBackToTheGameWithNothingDoubled) {
  Service("newUser", "true");
  Enter();
  ASSERT_TRUE(IsOpen("UIFRBSupriceGain"));
  EXPECT_THAT(Texts("FRBInfoRoot"), Contains("0.00元"));

  SendRelogin();
  Wait(kPopTime);
  Tap("UIReloginAlert/btnBack");
  Wait(kPopTime);
  ASSERT_EQ(scenes::CurrentName(), "Loading");
  EXPECT_EQ(Saved("Signin"), "0");
  EXPECT_EQ(UIAlertOpen::mNavativeAdDialogNums(), 0);

  Tap("toggle");
  Tap("OnSingin");
  Wait(kLoadTime);
  ExpectBackOnTheMainScreen();
  EXPECT_TRUE(player::TryFind("Adverts/banner"));
  EXPECT_FALSE(player::TryFind("Adverts/native"));

  // The popup that the reload destroyed must not keep the next one from giving the banner back.
  Open("UIRBShare");
  Wait(kPopTime);
  EXPECT_FALSE(player::TryFind("Adverts/banner"));
  Click("UIRBShare/btnClose");
  EXPECT_TRUE(player::TryFind("Adverts/banner"));
  // A listener or manager left over from before the reload could handle the answer a second time,
  // and the event would then be heard twice.
  const EventCount packets(RBEvents::FRBServer_RedPackerReward_Dirty);
  AskForPacket(E_FRBServerState::None);
  EXPECT_EQ(packets.heard, 1);
}

TEST_F(ControllersTest, ALogoutLeadsToTheSignIn) {
  Enter();
  SendLogout();
  Wait(kPopTime);
  Tap("UILoginFailAlert/btnSure");
  Wait(kPopTime);
  EXPECT_EQ(scenes::CurrentName(), "Loading");
}

TEST_F(ControllersTest, OnlyAForcedCardAdvertIgnoresThePause) {
  Enter();
  const auto shows = [this](bool isForced) {
    RBCtrl::I().Start(RBManager::I().ShowCardAd(0.5f, isForced));
    Wait(1);
    return CallsOf({"showCardAd"}).size() == 1;
  };
  // A forced advert starts no pause, since the unforced one a second later still shows. The pause
  // runs from that second call: the fourth comes kCardAdPause - 1 seconds after it and is refused,
  // the fifth kCardAdPause + 1 seconds after it and shows.
  EXPECT_TRUE(shows(true));
  EXPECT_TRUE(shows(false));
  EXPECT_TRUE(shows(true));
  Wait(RBCtrl::kCardAdPause - 3);
  EXPECT_FALSE(shows(false));
  Wait(1);
  EXPECT_TRUE(shows(false));
}

TEST_F(ControllersTest, TheRedBagProgressKeepsWithinItsDensity) {
  Enter();
  // The density is 3 here, so 5 is cut to 3 and -4 is raised to 0. The share follows the kept
  // value, so 2 gives 2/3.
  for (const auto& [value, kept] : {std::pair{5, 3}, {2, 2}, {-4, 0}}) {
    RBCtrl::I().set_rbConstOpenInterval(value);
    EXPECT_EQ(RBCtrl::I().rbConstOpenInterval(), kept);
    EXPECT_FLOAT_EQ(RBCtrl::I().rbConstOpenIntervalPg, static_cast<float>(kept) / 3);
  }
}

TEST_F(ControllersTest, TheOlderTwinShowsOnlyRedPackets) {
  Enter();
  // Switched off so that whatever opens below is the doing of FRBCtrl.
  RBCtrl::I().SetEnabled(false);
  Object& home = Object::Create("twin");
  home.Add<FRBCtrl>();
  // Sent before there is a packet, when it must open nothing; the same event after AskForPacket
  // opens the window.
  RBEventManager::Dispatcher(RBEvents::ADRBSucc);
  EXPECT_FALSE(IsOpen("UIRBGainRedBag"));
  AskForPacket(E_FRBServerState::Ad);
  RBEventManager::Dispatcher(RBEvents::ADRBSucc);
  EXPECT_TRUE(IsOpen("UIRBGainRedBag"));

  const EventCount refreshes(RBEvents::RB_Refresh);
  Object& sky = home.AddChild("sky");
  FRBCtrl::I().FlyItem({0, 0, 0}, {500, 500, 0}, sky);
  Wait(1);
  EXPECT_THAT(sky.Child(0).GetAllBelow<Graphic>().size(),
              testing::AllOf(testing::Ge(6u), testing::Le(9u)));
  Wait(kFlightTime);
  // One refresh for the whole flight, however many of the 6 to 9 items took part.
  EXPECT_EQ(refreshes.heard, 1);
  EXPECT_EQ(sky.ChildCount(), 0);
}

TEST_F(ControllersTest, TheTestPanelMakesTheServerHalfsRequests) {
  Enter();
  Open("TestFRB");
  Tap("TestFRB/btnSign");
  Wait(kPopTime);
  EXPECT_THAT(Toasts(), ElementsAre("打卡失败，请稍后重试"));
  Tap("TestFRB/btn");
  // Once btn has been tapped, btnSign must be out of reach of a further touch.
  EXPECT_FALSE(TryTap("TestFRB/btnSign"));
}

}  // namespace
