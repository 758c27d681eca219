// From an offer through its video to the gain window and the first withdrawal.
#include "cash/controllers/rb_ctrl.h"
#include "cash/gain/ui_rb_gain_red_bag.h"
#include "cash/managers/rb_manager.h"
#include "cash/packets/stage_popups.h"
#include "cash/packets/ui_frb_intelligent_forecast.h"
#include "cash/popups/popup_test.h"
#include "sdk/keys/rb_ad_type.h"
#include "support/player.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// TakeOffer() and PopBubble() lead up to a window and leave the rest to the test; after
// TakeOffer() the gain window is open and nothing has been collected from it yet.
class OfferTest : public PopupTest {
 protected:
  void PopBubble() {
    // The bubble is not there to touch at once. It gets up to 60 waits of a second each, after
    // which the tap is made regardless.
    for (int second = 0; second < 60 && !player::CanTouch(Find("qipao")); ++second) Wait(1);
    Tap("qipao");
  }

  void TakeOffer() {
    Show("UIRBPassLvRedBag");
    Watch("UIRBPassLvRedBag/openBtn");
  }

  // Compares the window's gain with the whole balance, so it holds only where everything in the
  // ledger was earned in this one opening of the window, starting from nothing.
  void ExpectGainIsTheLedger() {
    const simulator::Ledger ledger = simulator::ReadLedger();
    EXPECT_THAT(Texts("UIRBGainRedBag"),
                IsSupersetOf({fmt::format("+{}", ledger.coins.balance),
                              fmt::format("+{}元", YuanText(ledger.redPackets.Fen()))}));
  }
};

TEST_F(OfferTest, ASecondVideoAddsToTheGainAndBothReachTheBalances) {
  Enter();
  PopBubble();
  Wait(kPopTime);
  Watch("UIRBPassLvRedBag/openBtn");
  EXPECT_FALSE(IsOpen("UIRBPassLvRedBag"));
  ExpectGainIsTheLedger();
  EXPECT_FALSE(Reads("UIRBGainRedBag", "可提现"));
  EXPECT_TRUE(Reads("RBInfoRoot", "0元")) << "the balance waits for the coins to land";

  // The second video plays from the gain window itself, which stays open and has to show the sum
  // of both.
  Watch("UIRBGainRedBag/btnAd");
  EXPECT_EQ(simulator::ReadLedger().today.continues, 1);
  ExpectGainIsTheLedger();
  // One report for each of the two videos.
  EXPECT_THAT(CallsOf({"onTargetClicked"}), testing::SizeIs(2));

  Click("UIRBGainRedBag/btnGain");
  ExpectBackOnTheMainScreen();
}

TEST_F(OfferTest, TheWholeRoadLeadsFromTheBubbleToAWithdrawalInTheRecords) {
  // Says that the invitation to the first withdrawal is still to come; it has to be set before
  // entering.
  save.isFirstWithdrawTip = false;
  // The first tier needs 3,000 coins, so 1,150 are missing. One video does not earn them and two
  // do, which is why the window says 可提现 only after the second.
  EnterWith(1'850);
  PopBubble();
  Wait(kPopTime);
  Watch("UIRBPassLvRedBag/openBtn");
  EXPECT_FALSE(Reads("UIRBGainRedBag", "可提现"));
  Watch("UIRBGainRedBag/btnAd");
  EXPECT_TRUE(Reads("UIRBGainRedBag", "可提现"));
  Click("UIRBGainRedBag/btnGain", kRevealTime);

  Click("UIRBFirstWithdrawTip/BtnSure", kRevealTime);
  Watch("UIRBWithdrawCash/TxBtn");
  EXPECT_TRUE(Reads("UIRBWithdrawCashSuccAlert", "提现0.30元成功!"));
  Click("UIRBWithdrawCashSuccAlert/gameBtn");
  Click("UIRBWithdrawCash/BtnRecord");
  // The record has to show the same 30 fen that the ledger lists as withdrawn.
  EXPECT_THAT(Texts("UIRBWithdrawCashRecord"), IsSupersetOf({"+0.30元", "已经支付"}));
  Click("UIRBWithdrawCashRecord/btnClose");
  Click("UIRBWithdrawCash/BtnClose");

  ExpectBackOnTheMainScreen();
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
  EXPECT_FALSE(player::TryFind("Adverts/native"));
}

TEST_F(OfferTest, EachOpeningCountsFromNothing) {
  Enter();
  TakeOffer();
  Click("UIRBGainRedBag/BtnGain", kFlightTime);
  // Taken between the two offers: the second window must show the difference between the balances,
  // not the balance itself.
  const int before = simulator::ReadLedger().coins.balance;
  TakeOffer();
  EXPECT_THAT(Texts("trsGain"),
              Contains(fmt::format("+{}", simulator::ReadLedger().coins.balance - before)));
}

TEST_F(OfferTest, AGainThatArrivesDuringThePopOutBringsTheWindowBack) {
  Enter();
  TakeOffer();
  // A tap without a wait, so that the reward below arrives while the window is still on its way
  // out.
  Tap("UIRBGainRedBag/btnGain");
  DorvNative::Ads::CoinsChangeData reward;
  reward.number = 77;
  // The callback is called directly, without an app or the service; 77 is a number to recognise in
  // the window.
  RBManager::I().AppInstallRewardCallback(reward);
  Wait(kRevealTime);
  EXPECT_THAT(Texts("UIRBGainRedBag"), Contains("+77"));
}

// An app's install reward after a video: its gain window's tip counts the 1,000 that it shows.
// Before, it kept the tip of the video, worked out from the balance before them.
TEST_F(OfferTest, TheTipOfAnInstallRewardCountsIt) {
  Enter();
  TakeOffer();
  Click("UIRBGainRedBag/btnGain", kFlightTime);
  // Sets the balance, which makes the tip predictable: 1,000 coins and the reward's 1,000 are 20
  // fen, so 10 more are needed for the tier of 30, the 0.1元 in the tip.
  Service("coins", "1000");
  Show("UIRBGameRecommended");
  Click("OnLoadClick", kRevealTime + kRevealTime);
  EXPECT_THAT(Texts("UIRBGainRedBag"), IsSupersetOf({"+1000", "再赚0.1元即可提现0.3元"}));
}

TEST_F(OfferTest, ReachingATierInvitesToAWithdrawalOnlyOnce) {
  save.isFirstWithdrawTip = false;
  // One fen short of the first tier, so a single video reaches it.
  Service("coins", "2900");
  Enter();
  TakeOffer();
  EXPECT_TRUE(Reads("UIRBGainRedBag", "可提现"));
  Click("UIRBGainRedBag/btnGain");
  EXPECT_FALSE(TryTap("UIRBFirstWithdrawTip/BtnSure")) << "the fireworks come first";
  Wait(kRevealTime);
  Click("UIRBFirstWithdrawTip/BtnSure");
  EXPECT_TRUE(IsOpen("UIRBWithdrawCash"));
  EXPECT_FALSE(IsOpen("UIRBFirstWithdrawTip"));

  // The balance is still above the tier after the restart, so only the saved flag can keep the
  // invitation from coming again.
  Kill();
  Enter();
  TakeOffer();
  Click("UIRBGainRedBag/btnGain");
  ExpectBackOnTheMainScreen();
}

TEST_F(OfferTest, TheInvitationWaitsForATierAndForTheWithdrawalWindowToClose) {
  save.isFirstWithdrawTip = false;
  Enter();
  TakeOffer();
  Click("UIRBGainRedBag/btnGain");
  // First case: the coins of one video are below the tier, so no invitation follows.
  ExpectBackOnTheMainScreen();

  Service("coins", "3000");
  // Second case: the balance now reaches the tier, but the withdrawal window is open beneath the
  // offer.
  Click("RBInfoRoot/btnWithdraw");
  TakeOffer();
  Click("UIRBGainRedBag/btnGain");
  EXPECT_FALSE(IsOpen("UIRBFirstWithdrawTip"));
  // The flag stays unset when the invitation is held back, so it is still due at a later gain.
  EXPECT_FALSE(GameSave::Data().isFirstWithdrawTip);
}

TEST_F(OfferTest, AVideoThatFailsOrNeverComesLeavesTheOfferStanding) {
  // An error is answered at once, whereas silence has to be waited out until the overlay gives up
  // after about 30 seconds. Each has its own toast.
  const struct {
    const char* video;
    double wait;
    const char* toast;
  } cases[] = {{"error", 0.5, "视频加载失败，请稍后重试"},
               {"silent", 30.5, "红包排队中，请稍后重新尝试~"}};
  Enter();
  for (const auto& [video, wait, toast] : cases) {
    SCOPED_TRACE(video);
    Service("video", video);
    Show("UIRBPassLvRedBag");
    Click("UIRBPassLvRedBag/openBtn", wait);
    EXPECT_THAT(Toasts(), ElementsAre(toast));
    // The offer is still open after the failure and has to be closed by the player.
    Click("UIRBPassLvRedBag/btnClose");
    ExpectBackOnTheMainScreen();
  }
  EXPECT_EQ(simulator::ReadLedger().coins.balance, 0);
}

TEST_F(OfferTest, ASkippedVideoPaysNothing) {
  Enter();
  Show("UIRBPassLvRedBag");
  // One second in, the video is running and can be skipped.
  Click("UIRBPassLvRedBag/openBtn", 1);
  Click("video/skip");
  EXPECT_THAT(Toasts(), ElementsAre("看完视频才能领取奖励哦"));
  // No close button is pressed here: unlike a failed video, a skipped one takes the offer away
  // with it.
  ExpectBackOnTheMainScreen();
  EXPECT_EQ(simulator::ReadLedger().coins.balance, 0);
}

TEST_F(OfferTest, AFailedSecondVideoKeepsWhatWasGained) {
  Enter();
  TakeOffer();
  // Set after the offer was taken, since the first video has to pay for there to be a gain to
  // keep.
  Service("video", "error");
  Click("UIRBGainRedBag/btnAd");
  ExpectGainIsTheLedger();
  Click("UIRBGainRedBag/btnGain");
  ExpectBackOnTheMainScreen();
}

TEST_F(OfferTest, WhatFollowsADeclinedOfferDependsOnItsKind) {
  // The rows run in one session, one offer after another, so the expected calls are those of a
  // single row.
  const struct {
    OfferKind kind;
    size_t cardAdverts;
    bool marksPassLevel;
  } cases[] = {
      {OfferKind::Pass, 0, false}, {OfferKind::OpenRB, 1, false}, {OfferKind::PassLv, 1, true}};
  Enter();
  for (const auto& [kind, cardAdverts, marksPassLevel] : cases) {
    Window<UIRBPassLvRedBag>().Open(kind);
    Wait(kPopTime);
    // The close button is held back when the offer has just come in, and can be pressed a second
    // later.
    EXPECT_FALSE(TryTap("UIRBPassLvRedBag/btnClose"));
    Wait(1);
    Click("UIRBPassLvRedBag/btnClose", kRevealTime);
    // CallsOf() counts from the last time it was asked: the third row expects one advert again,
    // not two.
    EXPECT_EQ(CallsOf({"showCardAd"}).size(), cardAdverts);
    EXPECT_EQ(RBCtrl::I().passLvPopUpState, marksPassLevel);
  }
}

TEST_F(OfferTest, TheOtherSealedPacketsPayThroughTheGainWindowToo) {
  Enter();
  // Held as std::string so that the button paths can be joined on with +.
  for (const std::string window : {"UIRBGameRedBag", "UIFRBPassLvAd"}) {
    Show(window);
    Watch(window + "/btnOpen");
    Click("UIRBGainRedBag/btnGain");
    ExpectBackOnTheMainScreen();
  }
  EXPECT_EQ(simulator::ReadLedger().today.paidVideos, 2);
}

TEST_F(OfferTest, InTheFalseModeTheForecastPlaysAVideoThatPaysARedPacket) {
  Service("tof", "-1");
  Service("ibu", "true");
  Enter();
  PopBubble();
  // Long enough for the forecast to be read, but short of the moment it asks for its video.
  Wait(1.6);
  EXPECT_TRUE(Reads("UIFRBIntelligentForecast", "钱币多多，马上提现"));
  EXPECT_THAT(CallsOf({"playRewardedVideo"}), IsEmpty());

  // No button is pressed for this video: the forecast starts it by itself and the gain window
  // follows.
  Wait(kVideoTime + kRevealTime);
  Watch("UIRBGainRedBag/btnAd");
  const simulator::Ledger ledger = simulator::ReadLedger();
  // The forecast's video and the one from the gain window both count, and both pay red packets, so
  // the coins stay at 0.
  EXPECT_EQ(ledger.videos, 2);
  EXPECT_EQ(ledger.coins.balance, 0);
  EXPECT_TRUE(Reads("UIRBGainRedBag", "+" + YuanText(ledger.redPackets.Fen()) + "元"));
  // Find() throws when there is no such control: the coin line is missing from the window
  // altogether, not merely at zero.
  EXPECT_THROW(Find("trsGain"), Error);
  Click("UIRBGainRedBag/btnGain");
  ExpectBackOnTheMainScreen();
}

TEST_F(OfferTest, TheForecastGoesEvenWhenItsVideoFails) {
  Service("tof", "-1");
  Service("video", "error");
  Enter();
  Show("UIFRBIntelligentForecast");
  // The forecast has no button to press here, so it has to close by itself after the error.
  ExpectBackOnTheMainScreen();
}

// A video that the service pays no coins for leaves no record of a gain, as on a fresh start: the
// gain window opens with nothing gained, neither the last gain nor the queue's toast.
TEST_F(OfferTest, AVideoWithoutCoinsOpensTheGainWindowAsAFreshStartWould) {
  Enter();
  for (const char* adType : {RBAdType::FullScreenVideo_PassLv, RBAdType::RedBag_Open}) {
    // A real gain comes first in each round, so a leftover of it would show in place of the +0
    // below.
    TakeOffer();
    Click("UIRBGainRedBag/btnGain", kFlightTime);
    Window<UIFRBIntelligentForecast>().Open(adType);
    Wait(kPopTime);
    Wait(kRevealTime + kVideoTime);
    EXPECT_TRUE(IsOpen("UIRBGainRedBag")) << adType;
    EXPECT_THAT(Texts("trsGain"), Contains("+0")) << adType;
    EXPECT_THAT(Toasts(), IsEmpty()) << adType;
    Click("UIRBGainRedBag/btnGain", kFlightTime);
  }
  // Expected once for the two rounds together, not once for each kind of advert.
  EXPECT_THAT(CallsOf({"closeEvent"}), testing::SizeIs(1));
  EXPECT_TRUE(RBCtrl::I().passLvPopUpState);
  ExpectBackOnTheMainScreen();
}

TEST_F(OfferTest, TheFalseWithdrawalTipNeedsTheBalanceAndTheVideos) {
  Service("tof", "-1");
  Service("redPackets", "3000");
  // 20,000 coins are 200 fen, the 2.00 that the tip shows later. Two videos are one short of what
  // it asks for.
  StoreStageRecord(R"({"coinsTotal":20000,"adNum_special":2})");
  Enter();
  // The check is called directly, without a gain. Between the two calls only the number of videos
  // changes, from 2 to 3, so that alone brings up the tip.
  Window<UIRBGainRedBag>().CheckShowFRBFristWithdraw();
  EXPECT_FALSE(IsOpen("UIFRBWithdrawTip"));

  FRBDataManager::I().set_adNum_special(3);
  Window<UIRBGainRedBag>().CheckShowFRBFristWithdraw();
  Wait(kPopTime);
  EXPECT_TRUE(Reads("UIFRBWithdrawTip", "2.00"));
  Click("UIFRBWithdrawTip/btnWithdraw");
  EXPECT_TRUE(IsOpen("UIRBWithdrawCash"));
}

}  // namespace
