// A running application with the simulator behind its Java bridge, and a record of what crosses it.
#pragma once

#include <map>

#include "engine/platform/java.h"
#include "sdk/ads/ad_manager.h"
#include "simulator/simulator.h"
#include "support/engine_test.h"
#include "ui/windows/ui_manager.h"

using testing::ElementsAre;
using testing::IsEmpty;

class SdkTest : public EngineTest {
 protected:
  using Texts = std::vector<std::string>;

  // Long enough for an answer, and for a whole video and its answer.
  static constexpr float kAnswerTime = 0.2f, kVideoTime = 3.5f;

  explicit SdkTest(simulator::Answers answers = simulator::Answers::kInFrames) { Connect(answers); }
  ~SdkTest() override { java::ObserveCalls(nullptr); }

  static DorvNative::Ads::IRPAdManager& Ads() {
    return DorvNative::Ads::RPAdManagerWrapper::Instance();
  }

  void RestartWithSimulator();

  // The Java calls since the last time, as "share('text', 1)", with floats as "2f" and listeners by
  // their interface. Those on the analytics class begin with "GA.".
  Texts TakeCalls() { return std::exchange(calls_, {}); }

  // The listener that the game last handed over for this interface, which is named without its
  // package. Through it a test can say what the simulator never would.
  java::Instance& ListenerOf(const std::string& interface) { return *listeners_.at(interface); }

  // What the test's own callbacks have noted since the last time.
  Texts TakeHeard() { return std::exchange(heard, {}); }
  Action Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  // A window root with one template, whose window stays until it is closed.
  UIManager& MakeWindowRoot(WindowTemplate window);

  Texts heard;

 private:
  void Connect(simulator::Answers answers);
  std::string Describe(const java::Value& argument);

  Texts calls_;
  std::map<std::string, java::Ref> listeners_;
};
