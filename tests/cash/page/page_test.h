// A player on the withdraw page.
#pragma once

#include <algorithm>

#include "cash/common/money.h"
#include "driver/play_test.h"
#include "framework/saves/game_save.h"
#include "simulator/simulator.h"

class PageTest : public PlayTest {
 protected:
  // Long enough for a video, the answers that follow it and the reward window's take button.
  static constexpr double kVideoTime = 7;

  PageTest() {
    StoreInt("Signin", 1);
    Store("gameGameSave+SaveData", R"({"isTutorial":true,"isFirstWithdrawTip":true})");
    Service("newUser", "false");
  }

  void StartWith(int coins) {
    Service("coins", std::to_string(coins));
    Start();
    Wait(4);
  }
  void Enter(int coins) {
    StartWith(coins);
    TapAndWait("TxPage", 1.5);
  }

  // Clears away the card advert that may come meanwhile.
  void TapAndWait(std::string_view target, double seconds = 0.5) {
    Tap(target);
    Wait(seconds);
    if (TryTap("Adverts/card/closeCard")) Frames(2);
  }
  void Watch(std::string_view button) { TapAndWait(button, kVideoTime); }
  void TakeReward() { TapAndWait("UIGetRp/ClickGetBtn"); }

  bool IsOpen(std::string_view window) const { return std::ranges::count(Windows(), window) > 0; }

  static int Coins() { return simulator::ReadLedger().coins.balance; }
  static std::vector<int> Withdrawn() {
    std::vector<int> amounts;
    for (const auto& made : simulator::ReadLedger().withdrawals) amounts.push_back(made.fen);
    return amounts;
  }

  // Nothing covers the page, and its balance and the main screen's are the service's.
  void ExpectSettled() {
    using testing::Contains;
    Wait(2);
    EXPECT_THAT(TouchableControls(), Contains(&Find("UITXPage/ClickTxBtn")));
    for (const char* popup : {"UIADSLoad", "UIAdsTips", "UIGetRp", "UITXSucces"}) {
      EXPECT_FALSE(IsOpen(popup)) << popup;
    }
    EXPECT_THAT(Texts("UITXPage/cashRoll"), Contains("提现券 " + std::to_string(Coins())));
    EXPECT_THAT(Texts("RBInfoRoot"), Contains(ShortYuanText(Coins() / kCoinsPerFen) + "元"));
  }
};
