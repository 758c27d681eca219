// A player in the withdrawal window.
#pragma once

#include "cash/common/money.h"
#include "cash/economy_test.h"
#include "support/player.h"

class WithdrawTest : public EconomyTest {
 protected:
  // Long enough for a video and all the answers that follow it.
  static constexpr double kVideoAndAnswers = 6;

  void Enter(int coins, int redPackets = 0) {
    Service("coins", std::to_string(coins));
    Service("redPackets", std::to_string(redPackets));
    EconomyTest::Enter();
    OpenWindow();
  }
  void OpenWindow() { TapAndWait("btnWithdraw"); }
  void TapAndWait(std::string_view target, double seconds = 1.5) {
    Tap(target);
    Wait(seconds);
  }

  // Rows share their name, so the wanted one is tapped by its place.
  void Choose(std::string_view panel, int row) {
    player::Tap(Find(std::string(panel) + "/rows").Child(row));
  }

  static std::vector<int> Withdrawn() {
    std::vector<int> amounts;
    for (const auto& made : simulator::ReadLedger().withdrawals) amounts.push_back(made.fen);
    return amounts;
  }

  // The window is on top and in reach, and its balances and the main screen's are the service's.
  void ExpectSettled() {
    Wait(2);
    EXPECT_EQ(Windows().back(), "UIRBWithdrawCash");
    EXPECT_THAT(TouchableControls(), testing::Contains(&Find("UIRBWithdrawCash/BtnClose")));
    const simulator::Ledger ledger = simulator::ReadLedger();
    ExpectShown("UIWithdrawCashRootOld/amount", YuanText(ledger.coins.Fen()));
    ExpectShown("RBInfoRoot", ShortYuanText(ledger.coins.Fen()));
    ExpectShown("UIFWithdrawCashRoot/amount", YuanText(ledger.redPackets.Fen()));
    ExpectShown("FRBInfoRoot", YuanText(ledger.redPackets.Fen()));
  }

  bool hasTierPanel = true;

 private:
  void ExpectShown(std::string_view target, const std::string& yuan) {
    if (!hasTierPanel && target.starts_with("UIWithdrawCashRootOld")) return;
    EXPECT_THAT(Texts(target), testing::Contains(yuan + "元")) << target;
  }
};
