// The welcome packet, the merge packet and the reward for a level.
#include "cash/common/cash_host.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/popups/popup_test.h"

namespace {

class PacketTest : public PopupTest {
 protected:
  void EarnMergePacket() {
    FRBManagerServer::I().rewardState = E_FRBServerState::None;
    FRBManagerServer::I().GetRedPacketReward();
    Wait(kPopTime);
  }
};

TEST_F(PacketTest, TheWelcomePacketReachesTheBalanceOnceItIsTaken) {
  Service("newUser", "true");
  Enter();
  Wait(kRevealTime);
  EXPECT_TRUE(Reads("UIFRBSupriceGain", "1.88元"));
  EXPECT_TRUE(Reads("FRBInfoRoot", "0.00元"));

  // Opened a second time, it must still come up with its button.
  Open("UIFRBSupriceGain");
  EXPECT_FALSE(TryTap("UIFRBSupriceGain/btnGain"));
  Wait(kRevealTime);
  Choose("UIFRBSupriceGain/btnGain");
  ExpectSettled();
  EXPECT_EQ(FRBDataManager::I().supriceRBGainState(), 1);
}

TEST_F(PacketTest, AMergePacketTakenWithoutAVideoShowsInTheBalance) {
  Enter();
  EarnMergePacket();
  const std::string amount = ShortYuanText(simulator::ReadLedger().redPackets.Fen());
  EXPECT_TRUE(Reads("UIGameRedpackge", "+ " + amount + "元"));
  EXPECT_TRUE(Reads("UIGameRedpackge", "恭喜您获得合成奖励"));
  Choose("ClickGetLessCoinBtn");
  ExpectSettled();
  EXPECT_THAT(CallsOf({"closeBanner", "loadBanner", "showCardAd", "playRewardedVideo"}),
              testing::ElementsAre("closeBanner", "loadBanner", "showCardAd"));
  EXPECT_FALSE(FRBManagerServer::I().IsGainRedPacketReward());
}

TEST_F(PacketTest, ALevelAwardOutlastsAFailedVideoAndClosesAfterAWholeOne) {
  Enter();
  ICashHost::I().isReawd = true;
  EarnMergePacket();
  EXPECT_TRUE(Reads("UIGameRedpackge", "您最高可获得："));
  EXPECT_FALSE(ICashHost::I().isReawd);

  Service("video", "error");
  Choose("ClickDoubleGetCoinBtn");
  Service("video", "ok");
  Watch("ClickDoubleGetCoinBtn");
  ExpectSettled();
}

TEST_F(PacketTest, ThePassRewardIsGrantedOnlyWithoutItsVideo) {
  Enter();
  Show("UIFRBPassLv");
  Watch("UIFRBPassLv/btnAd");
  EXPECT_FALSE(Shows("UIFRBPassLv"));
  EXPECT_EQ(FRBDataManager::I().coinsTotal(), 0);

  Show("UIFRBPassLv");
  const std::vector<std::string> promised = Texts("UIFRBPassLv");
  Choose("UIFRBPassLv/btnClose");
  const int fen = FRBDataManager::I().coinsTotal() / kCoinsPerFen;
  EXPECT_THAT(promised, testing::Contains("+" + ShortYuanText(fen) + "元"));
}

}  // namespace
