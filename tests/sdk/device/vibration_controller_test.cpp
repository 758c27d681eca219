#include "sdk/device/vibration_controller.h"

#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "framework/audio/audio_manager.h"
#include "support/engine_test.h"

using DorvNative::Vibrations::VibrationController;

namespace {

using VibrationTest = EngineTest;

VibrationController& Vibration() { return VibrationController::Instance(); }
int Played() { return Device::Current().haptics.PlayCount(); }

TEST_F(VibrationTest, TheModelDecidesTheSwitchOnlyTheFirstTime) {
  const std::pair<const char*, int> cases[] = {
      {"iPhone8,1", 0}, {"iPhone12,3", 1}, {"iPhoneX", 0}, {"iPad13,1", 0}, {"Desktop", 1}};
  for (const auto& [model, stored] : cases) {
    Restart();
    Store::Game().EraseAll();
    Device::Current().model = model;
    EXPECT_EQ(Vibration().canVibrate, stored == 1) << model;
    EXPECT_EQ(Store::Game().GetInt("_ctrl_vibrate", -1), stored) << model;
  }
  Vibration().SetVibrate(false);
  Restart();
  Vibration().Haptic(HapticTypes::Success);
  EXPECT_EQ(Played(), 0);
}

TEST_F(VibrationTest, OnlyImpactsObeyTheShakeSwitch) {
  Vibration().DelayImpact(0.5f);
  Wait(0.6f);
  EXPECT_EQ(Device::Current().haptics.LastPlayed(), HapticTypes::LightImpact);

  AudioManager::Instance().SetShakeOpen(false);
  Vibration().Haptic(HapticTypes::Warning);
  Vibration().Impact();
  EXPECT_EQ(Device::Current().haptics.LastPlayed(), HapticTypes::Warning);
}

TEST_F(VibrationTest, ASustainedImpactKeepsItsPaceAndEndsEvenWithoutAnInterval) {
  Vibration().ImpactSustain(0.5f, 1.2f, 0);
  Wait(0.25f);
  for (const int expected : {0, 1, 2, 3, 3}) {
    EXPECT_EQ(Played(), expected);
    Wait(0.5f);
  }

  Vibration().ImpactSustain(0, 0.5f, 0);
  Wait(0.6f);
  EXPECT_GT(Played(), 3);
  EXPECT_EQ(app->CountLive().routines, 0);
}

}  // namespace
