/*
 * Plays haptic taps when the player's switch allows them. The switch lives in the game's store and
 * is mirrored in canVibrate, which Haptic checks before it plays anything. Impact adds the sound
 * settings' condition, and the delayed and sustained forms go through Impact, so a change of
 * either switch also affects taps still to come.
 */
#include "sdk/device/vibration_controller.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/platform/strings.h"
#include "framework/audio/audio_manager.h"

namespace DorvNative::Vibrations {
namespace {

constexpr char kSwitchKey[] = "_ctrl_vibrate";
constexpr int kFirstPhoneWithLightTaps = 9;

}  // namespace

void VibrationController::OnCreate() {
  Device::Current().haptics.StartUp();
  Store& store = Store::Game();
  // Writes the default only while the key is absent, so a choice the player has made survives
  // later starts.
  if (!store.Has(kSwitchKey)) store.SetFlag(kSwitchKey, IsSupportLightVibrate());
  canVibrate = store.GetFlag(kSwitchKey, true);
}

void VibrationController::OnDestroy() { Device::Current().haptics.Release(); }

void VibrationController::SetVibrate(bool enable) {
  canVibrate = enable;
  Store::Game().SetFlag(kSwitchKey, enable);
}

bool VibrationController::IsSupportLightVibrate() {
  const std::string& model = Device::Current().model;
  if (model.find("iPad") != std::string::npos) return false;
  if (model.find("iPhone") == std::string::npos) return true;
  // "iPhone10,3" is cut to "iPhone10" and then to "10", which passes, while "iPhone8,1" gives 8
  // and fails. Text that isn't a number counts as 0 and fails too.
  const std::string generation = ReplaceAll(model.substr(0, model.find(',')), "iPhone", "");
  return ParseNumber<int>(generation).value_or(0) >= kFirstPhoneWithLightTaps;
}

void VibrationController::Haptic(HapticTypes type) {
  if (canVibrate) Device::Current().haptics.Play(type);
}

void VibrationController::Impact() {
  if (AudioManager::Instance().canPlayerShake) Haptic(HapticTypes::LightImpact);
}

void VibrationController::DelayImpact(float delay) {
  After(delay, [this] { Impact(); });
}

void VibrationController::ImpactSustain(float interval, float duration, float delay) {
  Start(Sustain(interval, duration, delay));
}

Routine VibrationController::Sustain(float interval, float duration, float delay) {
  co_await Seconds(delay);
  // With a duration of 1 and an interval of 0.4, what remains goes 0.6, 0.2, -0.2, which makes
  // three taps.
  while (duration > 0) {
    co_await Seconds(interval);
    Impact();
    // A wait lasts a frame at least, so counting that much makes any interval come to an end.
    duration -= std::max(interval, FrameTime());
  }
}

}  // namespace DorvNative::Vibrations
