#include "cash/page/ui_get_rp.h"
#include "engine/core/object.h"
#include "page_test.h"
#include "support/player.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class CouponVideoTest : public PageTest {
 protected:
  // The number after the "x" in a block of the reward window.
  int Shown(const std::string& block) const {
    return std::stoi(Texts("UIGetRp/" + block).back().substr(1));
  }
};

TEST_F(CouponVideoTest, RewardsAddUpUntilTheyAreTaken) {
  Enter(0);
  Watch("UITXPage/ClickAdsBtn");
  const int firstBonus = Shown("rpGrid");
  EXPECT_EQ(Shown("cashGrid"), Coins());

  Service("video", "error");
  Click("ClickDoubleGetBtn");
  EXPECT_EQ(Shown("rpGrid"), firstBonus);

  Service("video", "ok");
  Watch("ClickDoubleGetBtn");
  const int bonus = Shown("rpGrid");
  EXPECT_GE(bonus, firstBonus + 6'000);
  EXPECT_EQ(Shown("cashGrid"), Coins());
  EXPECT_EQ(GameSave::Data().fakeRPNum, 0);

  Tap("UIGetRp/ClickGetBtn");
  TryTap("UIGetRp/ClickGetBtn");
  ExpectSettled();
  EXPECT_THAT(Texts("rpRoll"), ElementsAre("红包券 " + std::to_string(bonus)));
  const std::string saved = Saved("gameGameSave+SaveData");
  EXPECT_THAT(saved, HasSubstr(R"(fakeRPNum\":)" + std::to_string(bonus) + ","));
  EXPECT_THAT(saved, HasSubstr(R"(RedPackgeAdNum\":1,)"));

  const int before = Coins();
  Watch("UITXPage/ClickAdsBtn");
  EXPECT_EQ(Shown("cashGrid"), Coins() - before);
}

// The service has paid, whatever became of the page that asked: here a relogin has built the game
// afresh, with no page.
TEST_F(CouponVideoTest, ACouponThatAnswersAfterItsPageHasGoneIsShownAndTaken) {
  Enter(0);
  Service("latency", "40");
  Click("UITXPage/ClickAdsBtn");
  Service("latency", "0.05");
  SendRelogin();
  Wait(kPopTime);
  Tap("UIReloginAlert/btnBack");
  Wait(kPopTime);
  Tap("toggle");
  Tap("OnSingin");
  Wait(40 + kVideoTime + kRevealTime);
  ASSERT_TRUE(IsOpen("UIGetRp"));
  EXPECT_EQ(Shown("cashGrid"), Coins());
  TakeReward();
  ExpectBackOnTheMainScreen();
}

TEST_F(CouponVideoTest, TheTakeButtonWaitsUntilItHasFadedIn) {
  EnterWith(0);
  Open("UIGetRp");
  Wait(1);
  TryTap("UIGetRp/ClickGetBtn");
  EXPECT_EQ(GameSave::Data().fakeRPNum, 0);
  EXPECT_TRUE(player::TryFind("Adverts/native"));

  Wait(0.2);
  TakeReward();
  EXPECT_GT(GameSave::Data().fakeRPNum, 0);
  EXPECT_FALSE(player::TryFind("Adverts/native"));
  EXPECT_TRUE(player::TryFind("Adverts/banner"));
}

TEST_F(CouponVideoTest, AnAnswerWithoutCoinsOrNoticeShowsOnlyTheBonus) {
  EnterWith(0);
  Open("UIGetRp");
  auto& window = Find("UIGetRp").Need<UIGetRp>();
  window.Close();
  window.Init({});
  Wait(1.2);
  EXPECT_FALSE(player::TryFind("UIGetRp/cashGrid"));
  EXPECT_FALSE(player::TryFind("UIGetRp/noticeBg"));
  EXPECT_GT(Shown("rpGrid"), 0);
}

TEST_F(CouponVideoTest, TheBalanceTipLeadsFromAShortBalanceToTheWithdrawal) {
  Enter(1'850);
  // The reward window now exists, and has to come out from under the tip.
  Open("UIGetRp");
  Wait(1.2);
  Click("UIGetRp/ClickGetBtn", 1.5);

  Click("UITXPage/ClickTxBtn");
  Watch("UIAdsTips/ClickAdsBtn");
  EXPECT_THAT(Texts("UIAdsTips"), Contains("您的账户余额不足0.3元，\n还需要继续积攒！"));
  Watch("ClickDoubleGetBtn");
  TakeReward();
  EXPECT_THAT(Texts("UIAdsTips"), Contains(HasSubstr("您的当前余额已达到0.3元")));

  Service("withdraw", "fail");
  Click("ClickTXBtn", 3.6);
  EXPECT_THAT(Texts("UITips"), Not(IsEmpty()));
  EXPECT_TRUE(IsOpen("UIAdsTips"));

  Service("withdraw", "ok");
  Watch("ClickTXBtn");
  Click("UITXSucces/Close");
  ExpectSettled();
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
  EXPECT_THAT(Texts("tier0"), Contains("明日再来"));
}

TEST_F(CouponVideoTest, ThePageKnowsOfCoinsEarnedInTheBalanceTip) {
  Enter(2'900);
  Click("UITXPage/ClickTxBtn");
  Watch("UIAdsTips/ClickAdsBtn");
  TakeReward();
  Click("UIAdsTips/Close");
  ExpectSettled();

  Watch("UITXPage/ClickTxBtn");
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
}

// The tiers follow the balance that the page's own rewards have brought it to. On a slow service
// the second coupon pays while the page's tiers are still being asked for after the first, so the
// page shows a balance past the tier before its tiers know of it, and asks again before it judges.
class CouponsThatFillATier : public CouponVideoTest, public testing::WithParamInterface<double> {};

TEST_P(CouponsThatFillATier, OpenItOnThePage) {
  const double latency = GetParam();
  Enter(2'000);
  Service("latency", std::to_string(latency));
  Click("UITXPage/ClickAdsBtn", latency + kVideoTime + kRevealTime);
  Click("UIGetRp/ClickDoubleGetBtn", latency + kVideoTime + std::max(latency, kRevealTime));
  TakeReward();
  Wait(kRevealTime);
  ASSERT_GE(Coins(), 3'000);
  ASSERT_THAT(Texts("UITXPage/cashRoll"), Contains("提现券 " + std::to_string(Coins())));

  Click("UITXPage/ClickTxBtn", 2);
  EXPECT_FALSE(IsOpen("UIAdsTips"));
  Service("latency", "0.05");
  Wait(20 + 2 * kVideoTime);
  EXPECT_FALSE(IsOpen("UIAdsTips"));
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
}

INSTANTIATE_TEST_SUITE_P(, CouponsThatFillATier, testing::Values(0.05, 10.0),
                         [](const auto& latency) { return latency.index ? "Slowly" : "Quickly"; });

TEST_F(CouponVideoTest, TheSealedPacketClosesLateOrOpensWithAVideo) {
  EnterWith(0);
  Open("UIRedpackge");
  Wait(2.8);
  EXPECT_FALSE(TryTap("UIRedpackge/ClickCloseBtn"));
  Wait(0.6);
  Click("UIRedpackge/ClickCloseBtn", 1.5);
  EXPECT_FALSE(IsOpen("UIRedpackge"));
  EXPECT_TRUE(player::TryFind("Adverts/banner"));

  Open("UIRedpackge");
  Wait(0.5);
  Watch("ClickOpenRedPackge");
  EXPECT_FALSE(IsOpen("UIRedpackge"));
  EXPECT_EQ(Shown("cashGrid"), Coins());
  EXPECT_EQ(GameSave::Data().RedPackgeAdNum, 1);
}

}  // namespace
