// The fixture of the tests that begin on the main screen, with a saved game of their choosing.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "driver/play_test.h"
#include "engine/core/object.h"
#include "framework/saves/game_save.h"
#include "framework/saves/stored_record.h"
#include "ui/windows/ui_manager.h"

class GameTest : public PlayTest {
 protected:
  // A player who is signed in and has had the tutorial and the welcome packet.
  GameTest() {
    StoreInt("Signin", 1);
    Service("newUser", "false");
    save.isTutorial = true;
  }

  void StartWithSave() {
    Store(SaveKey(), json::Write(save));
    Resume();
  }

  // Starts on what is stored, and waits for the loading screen to give way.
  void Resume() {
    Start();
    Wait(2.6);
  }

  // Taps, and waits for a window to pop in or out.
  void Click(std::string_view target, double seconds = 0.5) {
    Tap(target);
    Wait(seconds);
  }

  void WatchVideo(std::string_view button) {
    Tap(button);
    Wait(4.5);
  }

  // What a restart would find.
  GameSave::SaveData Stored() const {
    return json::Read<GameSave::SaveData>(::Store::Game().GetString(SaveKey())).value();
  }

  bool IsOpen(const std::string& window) const { return std::ranges::count(Windows(), window) > 0; }

  // The window of that class, made if need be.
  template <class Window>
  static Window& Get() {
    return *UIManager::Instance().GetWindow<Window>();
  }

  // Of a Java method, since the test began or since `ForgetCalls`.
  int CallCount(const std::string& method) {
    const std::vector<std::string> calls = Calls();
    callsTaken_.insert(callsTaken_.end(), calls.begin(), calls.end());
    return static_cast<int>(std::ranges::count_if(callsTaken_, [&](const std::string& call) {
      return call.starts_with("[\"" + method + "\"");
    }));
  }
  void ForgetCalls() {
    Calls();
    callsTaken_.clear();
  }

  GameSave::SaveData save;

 private:
  static std::string SaveKey() { return RecordKey<GameSave::SaveData>("game"); }

  std::vector<std::string> callsTaken_;
};
