// The fixture under every test that needs a running application.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "support/temp_folder.h"

// Fails the test on any error that reaches the engine's boundary and is not taken with TakeErrors.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  void Frames(int count = 1);
  void Wait(float seconds);

  // Quits in order and starts again on the same data folder.
  void Restart();

  std::vector<std::string> TakeErrors();

  // Saves the screen as a PNG. 540 × 1200 is the tallest shape. See also support/screenshots.h.
  static void Shot(const std::string& file, int width = 540, int height = 960);

  // A component on a new object of its own, which `setUp` fills in before it is created.
  template <class T, class SetUp>
  T& Make(SetUp setUp) {
    return Build([&](Object& object) { setUp(object.Add<T>()); }).template Need<T>();
  }
  template <class T>
  T& Make() {
    return Make<T>([](T&) {});
  }
  Object& Build(const Blueprint& build);

  TempFolder dataDir;
  // Every line of the log and every warning, whether the log is on or not.
  std::vector<std::string> logged;
  std::unique_ptr<Application> app;

 private:
  void Launch();

  std::vector<std::string> errors_;
};
