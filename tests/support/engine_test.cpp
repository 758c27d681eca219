/*
 * Keeps an application running for a test, gathers its log and its reported errors through an
 * observer, and moves its time on by hand in frames of fixed length.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/core/stage.h"
#include "support/screenshots.h"

EngineTest::EngineTest() { Launch(); }

EngineTest::~EngineTest() {
  app->Quit();
  app.reset();
  // Checked after the application is gone, so that errors raised while quitting count too.
  EXPECT_THAT(errors_, testing::IsEmpty()) << "errors reached the engine's boundary";
}

void EngineTest::Launch() {
  const auto observe = [this](LogLevel level, std::string_view line) {
    (level == LogLevel::kReportedError ? errors_ : logged).emplace_back(line);
  };
  app = std::make_unique<Application>(ApplicationOptions{dataDir.Path(), 1, observe});
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) app->Frame(kFrame);
}

// Rounds to whole frames: 0.33 s is 19.8 frames and runs 20.
void EngineTest::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::Restart() {
  app->Quit();
  app.reset();
  Launch();
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }

void EngineTest::Shot(const std::string& file, int width, int height) {
  TakeScreenshot(width, height).SavePng(file);
}

Object& EngineTest::Build(const Blueprint& build) {
  return Stage::Current().scene.AddChild("test", build);
}
