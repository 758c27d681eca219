// Stands in the game's place: registers listeners with the simulator and records what they hear.
#pragma once

#include <fmt/ranges.h>

#include <mutex>
#include <thread>

#include "engine/platform/clock.h"
#include "engine/platform/java.h"
#include "simulator/simulator.h"
#include "support/engine_test.h"

// Gives each test an installed simulator with one listener for all its callbacks. Answers come
// with the frames by default, or from a thread with Answers::kOnThread.
class SimulatorTest : public EngineTest {
 protected:
  using Lines = std::vector<std::string>;
  using String = std::string;

  // Longer than the latency, and than a video.
  static constexpr float kAnswerTime = 0.1f, kVideoTime = 3.2f;

  explicit SimulatorTest(simulator::Answers answers = simulator::Answers::kInFrames)
      : answers_(answers) {
    Connect();
  }
  // The listeners write to this fixture, so the simulator's thread has to end first.
  ~SimulatorTest() override { Restart(); }

  // Runs in the constructor, and again in tests that restart the simulator or replace the
  // application. It sets the clock back to the same morning, so dates in the expected lines stay
  // fixed.
  void Connect() {
    SetClock("2026-03-01T10:00:00");
    simulator::Install(answers_);
    service = java::FindClass("com.yelt.MoneyAdsManager")->Call<java::Ref>("getInstance");
    listener = std::make_shared<java::Proxy>("Listener");
    for (const char* method : {"onStart", "onSuccess", "onExit", "onNoMoneyClose", "onPlayable",
                               "onCompleted", "onClose"}) {
      Hear<>(method);
    }
    // A name may be registered with several parameter lists, and the arguments of a call choose
    // among them: "onClose" has none, while the 3 in "onClose 3" is a string.
    for (const char* method : {"onError", "onClose", "onFail", "onReLogin", "onCoinsChange",
                               "onRedPacketChange", "onCallback", "onCallBack"}) {
      Hear<String>(method);
    }
    Hear<int>("onUpgrade");
    Hear<bool>("onResult");
    Hear<int, String>("onMessage");
    Hear<bool, String>("onTaskCallBack");
    Hear<double, double, bool>("onMoneyChanged");
    Hear<std::int64_t, std::int64_t>("onSuccess");
    Hear<String, String, int, int>("onSuccess");
    Hear<int, int, int, bool, String>("onCallback");
    for (const char* setter :
         {"setMoneyChangedListener", "setVideoListener", "setLoginCallback",
          "setCoinsChangeListener", "setRedPacketChangeListener", "setUserUpgradeListener"}) {
      service->Call(setter, listener);
    }
  }

  static void SetClock(std::string_view time) { wallclock::Drive(*LocalTime::Parse(time)); }

  // What was heard since the last time, each as "method argument argument".
  Lines Heard() {
    // Answers may be added from another thread meanwhile. Taking and emptying the list under one
    // lock returns each line exactly once.
    const std::lock_guard lock(mutex_);
    return std::exchange(heard_, {});
  }

  // The result also holds answers to earlier calls that nobody has collected yet.
  template <class... Args>
  Lines Ask(const char* method, const Args&... arguments) {
    service->Call(method, arguments...);
    Wait(kAnswerTime);
    return Heard();
  }

  Lines Watch(int kind, int entrance = 0) {
    service->Call("playRewardedVideo", kind, entrance);
    Wait(kVideoTime);
    return Heard();
  }

  int Int(const char* method) { return service->Call<int>(method); }

  java::Ref service, listener;
  std::thread::id lastAnswerThread;

 private:
  template <class... Args>
  void Hear(const char* method) {
    // Only the pointer to the name is kept, so it has to outlive the listener, as a string literal
    // does.
    listener->Define(method, [this, method](Args... arguments) {
      const std::lock_guard lock(mutex_);
      lastAnswerThread = std::this_thread::get_id();
      heard_.push_back(fmt::format("{}", fmt::join(std::tuple(method, arguments...), " ")));
    });
  }

  // Kept so that a later Connect() installs the simulator in the same way.
  simulator::Answers answers_;
  std::mutex mutex_;
  Lines heard_;
};
