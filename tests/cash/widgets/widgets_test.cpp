/*
 * Shows the cash widgets on the main screen and compares their texts, images and buttons with the
 * balances behind them. Values given to the service before Enter make up the first display; later
 * changes reach the widgets through a dispatched refresh event.
 */
#include "cash/economy_test.h"
#include "cash/managers/rb_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "scenes/cash/cash_widgets.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using CashWidgetsTest = EconomyTest;

TEST_F(CashWidgetsTest, ABalanceShowsOnlyARiseAsAGain) {
  Service("coins", "10000");
  Enter();
  const auto textsAt = [this](const char* coins) {
    Wait(2);
    Service("coins", coins);
    RBEventManager::Dispatcher(RBEvents::RB_Refresh);
    return Texts("RBInfoRoot");
  };
  // 25,099 coins are 2.5099 yuan and the rise is 15,099, so both texts drop the rest below a
  // tenth. The fall to 3,000 shows no signed text at all.
  EXPECT_THAT(textsAt("25099"), testing::IsSupersetOf({"2.5元", "+1.5元"}));
  EXPECT_THAT(textsAt("3000"), testing::AllOf(Contains("0.3元"), Not(Contains(StartsWith("+")))));
}

TEST_F(CashWidgetsTest, WhatIsLeftToEarnStopsAtZero) {
  // 12,300 is 1.23 yuan, which leaves 1.77 of 3. The second balance is 9,999 yuan, where a plain
  // difference would be negative.
  for (const auto& [packets, note] :
       {std::pair{"12300", "再赚1.77元，可提现3元"}, {"99990000", "再赚0.00元，可提现3元"}}) {
    Service("redPackets", packets);
    Enter();
    EXPECT_THAT(Texts("FRBInfoRoot"), Contains(note));
    for (const Text* text : Find("FRBInfoRoot").GetAllBelow<Text>()) {
      EXPECT_FALSE(text->Overflows()) << text->text;
    }
    Quit();
  }
}

TEST_F(CashWidgetsTest, ATotalBeyondThirtyTwoBitsDoesNotWrap) {
  Enter();
  // The number is in coins and the amount in fen, so both come to 30,000,000 yuan, and both exceed
  // 2,147,483,647.
  FRBManagerServer::I().redPacketNumber = 300'000'000'000;
  FRBManagerServer::I().redPacketAmount = 3'000'000'000;
  RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
  EXPECT_THAT(Texts("FRBInfoRoot"), testing::IsSupersetOf({"30000000.00元", "+30000000.00元"}));
}

TEST_F(CashWidgetsTest, EitherBalanceOpensTheWithdrawalWindow) {
  for (const char* button : {"RBInfoRoot/btnWithdraw", "FRBInfoRoot/btnWithdraw"}) {
    Enter();
    Tap(button);
    EXPECT_TRUE(IsOpen("UIRBWithdrawCash")) << button;
    Quit();
  }
}

TEST_F(CashWidgetsTest, AnAvatarThatCannotBeFetchedLeavesNoBlankSquare) {
  Store("weChat_data", R"({"iconURL":"file:///etc/hostname"})");
  Enter();
  EXPECT_FALSE(Find("UIBtnHeader/imgHeader").Need<Image>().IsEnabled());
}

TEST_F(CashWidgetsTest, TheQQLineWaitsForAWithdrawal) {
  Enter();
  Object& holder = UIManager::Instance().object().AddChild(
      "holder", [](Object& parent) { theme::QQLine(parent); });
  EXPECT_THAT(Texts("holder"), IsEmpty());
  RBManager::I().isShowQQ = true;
  // Switching the holder off and on activates the line again, now with the flag set.
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_THAT(Texts("holder"), Contains(RBManager::I().GetQQ()));
}

}  // namespace
