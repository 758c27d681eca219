// The welcome packet, the merge packet and the reward for a level.
#include "cash/common/cash_host.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/popups/popup_test.h"

namespace {

using PacketTest = PopupTest;

TEST_F(PacketTest, TheWelcomePacketReachesTheBalanceOnceItIsTaken) {
  // Set before entering, since the packet comes up by itself at the start. Its 1.88元 stay out of
  // the balance until the button is pressed.
  Service("newUser", "true");
  Enter();
  Wait(kRevealTime);
  EXPECT_TRUE(Reads("UIFRBSupriceGain", "1.88元"));
  EXPECT_TRUE(Reads("FRBInfoRoot", "0.00元"));

  // Opened a second time, it must still come up with its button.
  Open("UIFRBSupriceGain");
  // The button comes in later than the window, at the second opening as well.
  EXPECT_FALSE(TryTap("UIFRBSupriceGain/btnGain"));
  Wait(kRevealTime);
  Click("UIFRBSupriceGain/btnGain");
  ExpectBackOnTheMainScreen();
  EXPECT_EQ(FRBDataManager::I().supriceRBGainState(), 1);
}

TEST_F(PacketTest, AMergePacketTakenWithoutAVideoShowsInTheBalance) {
  Enter();
  AskForPacket(E_FRBServerState::None);
  const std::string amount = ShortYuanText(simulator::ReadLedger().redPackets.Fen());
  EXPECT_TRUE(Reads("UIGameRedpackge", "+ " + amount + "元"));
  EXPECT_TRUE(Reads("UIGameRedpackge", "恭喜您获得合成奖励"));
  Click("ClickGetLessCoinBtn");
  ExpectBackOnTheMainScreen();
  // Asking for four calls and getting three proves that no video was played. The order counts too:
  // the banner goes and comes back before the card advert.
  EXPECT_THAT(CallsOf({"closeBanner", "loadBanner", "showCardAd", "playRewardedVideo"}),
              testing::ElementsAre("closeBanner", "loadBanner", "showCardAd"));
  EXPECT_FALSE(FRBManagerServer::I().IsGainRedPacketReward());
}

TEST_F(PacketTest, ALevelAwardOutlastsAFailedVideoAndClosesAfterAWholeOne) {
  Enter();
  // Has to be set before the packet is asked for. The window takes its other wording from it and
  // clears it, so the next packet is an ordinary one.
  ICashHost::I().isReawd = true;
  AskForPacket(E_FRBServerState::None);
  EXPECT_TRUE(Reads("UIGameRedpackge", "您最高可获得："));
  EXPECT_FALSE(ICashHost::I().isReawd);

  // The failed video must leave the window open, or the second press would find no button.
  Service("video", "error");
  Click("ClickDoubleGetCoinBtn");
  Service("video", "ok");
  Watch("ClickDoubleGetCoinBtn");
  ExpectBackOnTheMainScreen();
}

TEST_F(PacketTest, ThePassRewardIsGrantedOnlyWithoutItsVideo) {
  Enter();
  Show("UIFRBPassLv");
  Watch("UIFRBPassLv/btnAd");
  EXPECT_FALSE(IsOpen("UIFRBPassLv"));
  // Watching the video leaves the local total at 0; closing the window without it is what adds the
  // promised amount.
  EXPECT_EQ(FRBDataManager::I().coinsTotal(), 0);

  Show("UIFRBPassLv");
  // Read before the window closes, to be compared with the total afterwards.
  const std::vector<std::string> promised = Texts("UIFRBPassLv");
  Click("UIFRBPassLv/btnClose");
  const int fen = FRBDataManager::I().coinsTotal() / kCoinsPerFen;
  EXPECT_THAT(promised, testing::Contains("+" + ShortYuanText(fen) + "元"));
}

}  // namespace
