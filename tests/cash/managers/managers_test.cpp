/*
 * Tests the managers behind the reward economy: amounts and their texts, the draw of a reward's
 * kind, the true and false modes, densities, videos, withdrawals and the login. The first two
 * tests call plain functions and need no game. The others set the answers of the simulated
 * service, enter the game and then ask the managers, which are singletons. Replies arrive with a
 * delay, so a request is followed by a wait before its result is checked.
 */
#include "cash/common/money.h"
#include "cash/economy_test.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "engine/draw/text.h"
#include "sdk/keys/rb_ad_type.h"

namespace {

using namespace RBSDKWrapper;
using testing::ElementsAre;
using testing::HasSubstr;
using enum RBManager::E_DensityType;

using ManagersTest = EconomyTest;

RBManager& Manager() { return RBManager::I(); }
FRBManagerServer& Server() { return FRBManagerServer::I(); }

TEST(Amounts, AreCutToWholeFen) {
  // 9999 coins are 0.9999 yuan. Rounding would show 1.00, more than the player has.
  EXPECT_EQ(RBManager::SwitchCoinsToMoney(9999), "0.99");
  EXPECT_EQ(RBManager::SwitchCoinsToMoney(12345, "f1"), "1.2");
  // The coins exceed the range of 32 bits, so the amount has to be held in a wider type.
  EXPECT_EQ(RBManager::SwitchCoinsToMoney(50'000'000'000), "5000000.00");
  // A fen is a hundredth of a yuan, and zeros at the end are dropped: 150 gives 1.5 and 30000
  // gives 300.
  for (const auto& [fen, text] : {std::pair{0, "0"}, {5, "0.05"}, {150, "1.5"}, {30000, "300"}}) {
    EXPECT_EQ(ShortYuanText(fen), text);
  }
}

TEST(RewardDraw, FollowsTheWeights) {
  struct Case {
    DorvNative::Ads::RewardRateConfig weights;  // Coins, red, hybrid.
    double share;
    int type;
  };
  // With 50 for red and 50 for both, a share of 0.49 falls among the red, while 0.5 lies on the
  // edge and belongs to the next kind. A share of 1 and weights that are all zero run past the
  // last edge and pay both.
  for (const Case& c : {Case{{0, 50, 50}, 0.49, kPaysRedPacket},
                        {{0, 50, 50}, 0.5, kPaysBoth},
                        {{30, 20, 50}, 0.2, kPaysCoins},
                        {{10, 0, 0}, 0, kPaysCoins},
                        {{10, 0, 0}, 1, kPaysBoth},
                        {{0, 0, 0}, 0, kPaysBoth},
                        {{-1, 0, 0}, 0.5, kPaysRedPacket}}) {
    EXPECT_EQ(RBManager::AdTypeAt(c.weights, c.share), c.type) << c.share;
  }
}

TEST_F(ManagersTest, TheFlavourDecidesTheModeOnlyWhenTheServiceDoesNot) {
  for (const std::string flavour : {"50", "7"}) {
    // Set before the game is entered, so each flavour gets a game of its own and the loop quits at
    // its end.
    Setting("type", flavour);
    Enter();
    // "-1" and "1" settle the mode whatever the flavour, and "0" leaves it to the flavour, of
    // which "50" means the true mode and "7" the false.
    for (const auto& [tof, isTrue] :
         {std::pair{"-1", false}, {"0", flavour == "50"}, {"1", true}}) {
      Service("tof", tof);
      Manager().ToF();
      EXPECT_EQ(Manager().isOpen, isTrue) << flavour << " " << tof;
    }
    Quit();
  }
}

// The service pays the true balance in the false mode too, where the game does not show it.
TEST_F(ManagersTest, TheTrueBalanceCatchesUpWhenTheTrueModeReturns) {
  Service("tof", "-1");
  Enter();
  // The coins change while the false mode is on, so they can match the ledger only if the return
  // to the true mode brings them up to date.
  Service("coins", "3000");
  Manager().ToF();
  Service("tof", "1");
  Manager().ToF();
  Frames();
  ExpectBalancesOfTheLedger();
}

TEST_F(ManagersTest, TheTestSwitchOverridesTheService) {
  // Stored before the entry, so that the game loads it. The level 4 is read back as 5, and the
  // amount of 500 fen as 5 yuan.
  Store("FRBDataRBSDKWrapper.FRBData",
        R"({"isUseTestData":true,"isEnableIBU":true,"userLvTest":4,"fAmountTest":500})");
  Service("tof", "0");
  Enter();
  EXPECT_FALSE(Manager().isOpen);
  EXPECT_TRUE(Manager().IsIBU());
  EXPECT_EQ(Manager().roleLv(), 5);
  EXPECT_EQ(Server().moneyTotal(), 5);
}

TEST_F(ManagersTest, ABadDensityStopsTheRefresh) {
  Enter();
  // The densities are read in the order of param1 to param4, so a list below can be compared with
  // its config by position.
  const auto densitiesAfter = [this](const char* config) {
    Service("gameConfig", config);
    Manager().RefreshDensityCfg();
    std::vector<int> densities;
    for (const auto type : {PassLv, Gaming, OpenRB, PassLv_VideoAdPoint}) {
      densities.push_back(Manager().GetDensityCfgByType(type));
    }
    return densities;
  };
  // Text that does not parse leaves the defaults in place.
  EXPECT_THAT(densitiesAfter("{oops"), ElementsAre(1, 1, 3, 5));
  EXPECT_THAT(densitiesAfter(R"({"param1":"2","param2":"2","param3":"4","param4":"6"})"),
              ElementsAre(2, 2, 4, 6));
  // The params are taken one by one: 7 is accepted, "2.5" is not a whole number and ends the
  // refresh, so 2, 4 and 6 remain from the config before.
  EXPECT_THAT(densitiesAfter(R"({"param1":"7","param2":"2.5","param3":"8","param4":"9"})"),
              ElementsAre(7, 2, 4, 6));
}

TEST_F(ManagersTest, APlainVideoIsAnnouncedByItsReason) {
  Enter();
  // The counts run on through the test, so each expectation below includes the videos before it.
  const EventCount usual(RBEvents::ADRBSucc), merge(RBEvents::ADFRBSucc);
  const VideoOffer offer;
  const auto countsAfter = [&](const char* reason, bool isFullScreen) {
    Manager().ShowVideo(reason, offer, isFullScreen);
    Wait(kVideoTime);
    return std::vector{usual.heard, merge.heard, FRBDataManager::I().adNum_special()};
  };
  EXPECT_THAT(countsAfter(RBAdType::RedBag, false), ElementsAre(0, 1, 1));
  EXPECT_THAT(countsAfter(RBAdType::BuyProp, false), ElementsAre(1, 1, 2));
  // A full-screen video raises neither event and does not add to the count of videos, so the
  // numbers stay as they were.
  EXPECT_THAT(countsAfter(RBAdType::BuyProp, true), ElementsAre(1, 1, 2));
  EXPECT_FALSE(IsOpen("UIRBGainRedBag"));
}

TEST_F(ManagersTest, TheLeastTierIsOneWithTriesLeft) {
  Enter();
  // A reference to the manager's own list: assigning to it changes what the manager sees.
  auto& tiers = WeChatDataManager::Instance().withDrawMissionData.datas;
  const auto tier = [](int fen, int tries, int type = kTrueTier) {
    return WithDrawJsonMissionData{.curMoney = fen, .itemType = type, .remainTimes = tries};
  };
  // 300 and 50 have no tries left and 10 is a tier of the false mode, which leaves 100 as the
  // least.
  tiers = {tier(300, 0), tier(100, 1), tier(50, 0), tier(10, 1, kFalseTier)};
  EXPECT_EQ(Manager().GetMinimumWithdrawMoney(), 100);
  EXPECT_TRUE(Manager().IsMinimumWithdrawMoney(100));
  EXPECT_FALSE(Manager().IsMinimumWithdrawMoney(300));
  // Only the used-up tier of 300 remains, and its amount is given for want of a better one. An
  // empty list gives 50.
  tiers.resize(1);
  EXPECT_EQ(Manager().GetMinimumWithdrawMoney(), 300);
  tiers.clear();
  EXPECT_EQ(Manager().GetMinimumWithdrawMoney(), 50);
}

TEST_F(ManagersTest, OnlyASuccessfulWithdrawalCallsBack) {
  Service("coins", "25000");
  Service("withdraw", "fail");
  Enter();
  const EventCount succeeded(RBEvents::WithDrawSucc);
  int calls = 0;
  Manager().TxAll([&calls] { ++calls; });
  Wait(0.2);
  EXPECT_THAT(Toasts(), ElementsAre("提现失败，请稍后重试"));
  // Neither count can be negative, so a sum of 0 proves that both are 0.
  EXPECT_EQ(calls + succeeded.heard, 0);

  Service("withdraw", "ok");
  Manager().TxAll([&calls] { ++calls; });
  Wait(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(succeeded.heard, 1);
  // 25000 coins at 100 to the fen are 250 fen, the whole balance.
  EXPECT_EQ(Manager().txAllRecord, 250);

  EXPECT_FALSE(Manager().isShowQQ);
  // A null callback is accepted. The amount of 250 is recognised, and isShowQQ set, once the
  // records have arrived.
  Manager().RequestTxRecord(nullptr);
  Wait(0.2);
  EXPECT_TRUE(Manager().IsWithdrawTargetMoney(250));
  EXPECT_TRUE(Manager().isShowQQ);
}

TEST_F(ManagersTest, InTheFalseModeTheLastFalseTierLeadsTheItems) {
  Service("tof", "-1");
  Enter();
  // Asked for twice, because the second answer must replace the items of the first: six are
  // expected, not twelve.
  for (int again = 0; again < 2; ++again) Server().GetRedPacketWithdrawalItems();
  Wait(0.2);
  const auto& items = Server().withDrawMissionData.amountList;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].amount, Manager().GetWithDrawListDataFalse().back().curMoney);
  EXPECT_EQ(items[0].adWatchedCount, 3);
  EXPECT_TRUE(Server().isOpenNewRewardFalse && FRBManager::I().isSpecial);
  EXPECT_FALSE(Server().IsMinimumWithdrawMoney(items[1].amount));
}

TEST_F(ManagersTest, ALoginIsRememberedAcrossARestart) {
  Service("login", "fail");
  Enter();
  std::string failure;
  Manager().WxLogin(nullptr, [&failure](const std::string& text) { failure = text; });
  Wait(0.2);
  EXPECT_NE(failure, "");
  // A failed login leaves no user behind in the saved record.
  EXPECT_EQ(Saved("weChat_data"), "null");

  Service("login", "ok");
  Manager().WxLogin(nullptr, nullptr);
  Wait(0.2);
  // The restart drops what was in memory, so the name and the picture checked below have to come
  // back through what was saved.
  Kill();
  Enter();
  EXPECT_TRUE(Manager().IsWeChatLogin());
  EXPECT_EQ(Manager().GetUserName(), "快乐小渔夫");
  EXPECT_TRUE(WeChatDataManager::Instance().CacheHeadTexture);
}

TEST_F(ManagersTest, TheBonusTextsFollowTheDaysPlayed) {
  Enter();
  Text& next = Object::Create("next").Add<Text>();
  Text& today = Object::Create("today").Add<Text>();
  RBManager::SetContinuePlayAdd(1, &next, &today);
  // On the first day there is no bonus for today, so its text is hidden.
  EXPECT_FALSE(today.object().IsActive());
  RBManager::SetContinuePlayAdd(3, &next, &today);
  // Both texts are joined to compare them at once: today's bonus for day 3, then the greater one
  // promised for day 4.
  EXPECT_EQ(today.text + next.text, "今日加成5%累计游戏4天，红包券加成10%");
  // The text for today may be left out.
  RBManager::SetContinuePlayAdd(7, &next);
  EXPECT_THAT(next.text, HasSubstr("超过7天"));
}

}  // namespace
