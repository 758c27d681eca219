// The device's vibration motor. What it has played can be read from Device::haptics.
#pragma once

#include <optional>

enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
};

class Haptics {
 public:
  // The motor plays only between these two.
  void StartUp() { isReady_ = true; }
  void Release() { isReady_ = false; }

  void Play(HapticTypes type) {
    if (!isReady_) return;
    lastPlayed_ = type;
    ++playCount_;
  }

  std::optional<HapticTypes> LastPlayed() const { return lastPlayed_; }
  int PlayCount() const { return playCount_; }

 private:
  bool isReady_ = false;
  std::optional<HapticTypes> lastPlayed_;
  int playCount_ = 0;
};
