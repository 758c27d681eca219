// The fixture of the tests that need the cash economy running in scene "Game".
#pragma once

#include <algorithm>

#include "driver/play_test.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/game_save.h"
#include "framework/saves/stored_record.h"
#include "sdk/keys/rb_events.h"
#include "simulator/simulator.h"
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
class EconomyTest : public PlayTest {
 protected:
  static constexpr double kLoadTime = 3, kVideoTime = 3.5, kPopTime = 0.5;

  EconomyTest() {
    StoreInt("Signin", 1);
    Store(RecordKey<GameSave::SaveData>("game"),
          R"({"isTutorial":true,"isFirstWithdrawTip":true})");
    Service("newUser", "false");
  }

  void Enter() {
    Start();
    Wait(kLoadTime);
    Calls();
  }

  template <class T>
  static T& Window() {
    return *UIManager::Instance().GetWindow<T>();
  }

  bool Shows(const std::string& window) const { return std::ranges::count(Windows(), window) > 0; }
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
};
