// The fixture of the tests that need the cash economy running in scene "Game".
#pragma once

#include <algorithm>

#include "cash/common/money.h"
#include "cash/managers/frb_manager_server.h"
#include "framework/events/rb_event_manager.h"
#include "game/game_test.h"
#include "sdk/keys/rb_events.h"
#include "simulator/simulator.h"
#include "support/player.h"
#include "ui/windows/ui_manager.h"

// Counts one event of the cash bus.
class EventCount : public Tracked {
 public:
  explicit EventCount(const char* key)
      : subscription_(RBEventManager::Subscribe(key, *this, &EventCount::Hear)) {}

  int heard = 0;

 private:
  void Hear() { ++heard; }

  Subscription subscription_;
};

// A player who is signed in, past the tutorial and past the welcome packet.
class EconomyTest : public GameTest {
 protected:
  static constexpr double kLoadTime = 3, kVideoTime = 3.5, kPopTime = 0.5;
  // Until the late buttons show, and until flying coins have landed.
  static constexpr double kRevealTime = 2, kFlightTime = 3;

  EconomyTest() { save.isFirstWithdrawTip = true; }

  // The first time with `save`, and after that with what the game has stored.
  void Enter() {
    std::exchange(hasEntered_, true) ? Resume() : StartWithSave();
    Wait(0.4);  // For the service's first answers.
    Calls();
  }

  void EnterWith(int coins, int redPackets = 0) {
    Service("coins", std::to_string(coins));
    Service("redPackets", std::to_string(redPackets));
    Enter();
  }

  void AskForPacket(E_FRBServerState reason) {
    FRBManagerServer::I().rewardState = reason;
    FRBManagerServer::I().GetRedPacketReward();
    Wait(kPopTime);
  }

  template <class T>
  static T& Window() {
    return *UIManager::Instance().GetWindow<T>();
  }

  std::vector<std::string> Toasts() const { return Texts("cashToasts"); }

  // The methods among `wanted` that were called since the last time, in order.
  std::vector<std::string> CallsOf(std::initializer_list<std::string> wanted) {
    std::vector<std::string> methods;
    for (const std::string& call : Calls()) {
      for (const std::string& method : wanted) {
        if (call.starts_with("[\"" + method + "\"")) methods.push_back(method);
      }
    }
    return methods;
  }

  // In fen, oldest first.
  static std::vector<int> Withdrawn() {
    std::vector<int> amounts;
    for (const auto& made : simulator::ReadLedger().withdrawals) amounts.push_back(made.fen);
    return amounts;
  }

  void ExpectBalancesOfTheLedger() {
    const simulator::Ledger ledger = simulator::ReadLedger();
    EXPECT_THAT(Texts("RBInfoRoot"), testing::Contains(ShortYuanText(ledger.coins.Fen()) + "元"));
    EXPECT_THAT(Texts("FRBInfoRoot"), testing::Contains(YuanText(ledger.redPackets.Fen()) + "元"));
  }

  // Only the main screen is left, it takes touches, and its balances are the service's.
  void ExpectBackOnTheMainScreen() {
    Wait(kFlightTime);
    EXPECT_THAT(Windows(), testing::Each(testing::AnyOf("UIGameMain", "UITips")));
    EXPECT_THAT(TouchableControls(), testing::Contains(&Find("RBInfoRoot/btnWithdraw")));
    ExpectBalancesOfTheLedger();
  }

 private:
  bool hasEntered_ = false;
};
