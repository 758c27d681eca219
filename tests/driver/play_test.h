// The fixture of the tests that play the whole game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"

// A driver with a fixed seed and clock, on an empty data folder, whose game has not started yet.
// Fails the test on any error that reaches the engine's boundary and is not taken with TakeErrors.
class PlayTest : public testing::Test, public Driver {
 protected:
  explicit PlayTest(Options options = {.seed = 1}) : Driver(std::move(options)) {
    Clock("2026-03-01T10:00:00");
  }

  ~PlayTest() override {
    if (IsRunning()) Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors reached the engine's boundary";
  }
};
