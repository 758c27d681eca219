// A player in the withdrawal window.
#pragma once

#include "cash/economy_test.h"
#include "cash/managers/rb_manager.h"

class WithdrawTest : public EconomyTest {
 protected:
  // Long enough for a video and all the answers that follow it.
  static constexpr double kVideoAndAnswers = 6;
  static constexpr double kRollTime = 1.5;

  void Enter(int coins, int redPackets = 0) {
    EnterWith(coins, redPackets);
    OpenWindow();
  }

  void OpenWindow() { Click("btnWithdraw", kRollTime); }

  // The window is on top and in reach, and its balances and the main screen's are the service's.
  void ExpectSettled() {
    Wait(2);
    EXPECT_EQ(Windows().back(), "UIRBWithdrawCash");
    EXPECT_THAT(TouchableControls(), testing::Contains(&Find("UIRBWithdrawCash/BtnClose")));
    ExpectBalancesOfTheLedger();
    const simulator::Ledger ledger = simulator::ReadLedger();
    if (RBManager::I().isOpen) ExpectAmount("UIWithdrawCashRootOld/amount", ledger.coins.Fen());
    ExpectAmount("UIFWithdrawCashRoot/amount", ledger.redPackets.Fen());
  }

 private:
  void ExpectAmount(std::string_view target, int fen) {
    EXPECT_THAT(Texts(target), testing::Contains(YuanText(fen) + "元")) << target;
  }
};
