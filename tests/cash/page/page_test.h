// A player on the withdraw page.
#pragma once

#include "cash/economy_test.h"

class PageTest : public EconomyTest {
 protected:
  void Enter(int coins, int redPackets = 0) {
    EnterWith(coins, redPackets);
    Click("TxPage", 1.5);
  }

  // Long enough for a video, the answers that follow it and the reward window's take button.
  void Watch(std::string_view button) { Click(button, 2 * kVideoTime); }
  void TakeReward() { Click("UIGetRp/ClickGetBtn"); }

  static int Coins() { return simulator::ReadLedger().coins.balance; }
  // Nothing covers the page, and its balance and the main screen's are the service's.
  void ExpectSettled() {
    using testing::Contains;
    Wait(2);
    EXPECT_THAT(TouchableControls(), Contains(&Find("UITXPage/ClickTxBtn")));
    for (const char* popup : {"UIADSLoad", "UIAdsTips", "UIGetRp", "UITXSucces"}) {
      EXPECT_FALSE(IsOpen(popup)) << popup;
    }
    EXPECT_THAT(Texts("UITXPage/cashRoll"), Contains("提现券 " + std::to_string(Coins())));
    ExpectBalancesOfTheLedger();
  }
};
