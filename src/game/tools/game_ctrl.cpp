/*
 * Hands button wiring on to UIManager, turns times and digits into text, and keeps click delays
 * that a caller sets, checks and counts down.
 */
#include "game/tools/game_ctrl.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "ui/windows/ui_manager.h"

void GameCtrl::AddBtnListener(Object& root) { UIManager::AddBtnListener(root); }

void GameCtrl::AddToggleListener(Object& root) { UIManager::AddToggleListener(root); }

void GameCtrl::AddTgOnValueChangedListener(Object& root, Toggle& toggle) {
  UIManager::AddTgOnValueChangedListener(root, toggle);
}

// Minutes do not roll over into hours: 3725 gives "62:05".
std::string GameCtrl::SecondsToMMSS(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string GameCtrl::SecondsToHHMM(std::int64_t seconds, std::string_view hourSuffix,
                                    std::string_view minSuffix) {
  // Leftover seconds are dropped: 3725 gives 01 hour and 02 minutes.
  return fmt::format("{:02}{}{:02}{}", seconds / 3600, hourSuffix, seconds / 60 % 60, minSuffix);
}

std::string GameCtrl::SwitchNumLower2Upper(int num) {
  constexpr const char* kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (num < 0 || num >= std::ssize(kDigits)) throw Error(fmt::format("{} is not a digit", num));
  return kDigits[num];
}

bool GameCtrl::IsClickDelay(const std::string& key) const {
  const auto found = clickDelay.find(key);
  // A key that was never set counts as not delayed.
  return found != clickDelay.end() && found->second > 0;
}

void GameCtrl::ResetClickDelay(const std::string& key, float dt) {
  // `second` is true just for a new key, so setting a delay again does not list the key twice.
  if (clickDelay.insert_or_assign(key, dt).second) allClickKeys.push_back(key);
}

void GameCtrl::RefreshClickDelay() {
  for (auto& [key, left] : clickDelay) {
    // The last step may end slightly below zero, which IsClickDelay treats as over.
    if (left > 0) left -= FrameTime();
  }
}

bool GameCtrl::IsTouchedUI() {
  const bool isPhone = Device::Current().platform != 0;
  return (!isPhone || input::IsHeld()) && input::HitTest(input::PointerPosition());
}
