// Odd jobs for gameplay screens: button wiring, times and digits as text, and click delays.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "framework/singletons/singleton.h"

class Object;
class Toggle;
class UIGameMain;

class GameCtrl : public DorvUtils::Singleton<GameCtrl> {
 public:
  std::map<std::string, float> clickDelay;  // Seconds left.
  std::vector<std::string> allClickKeys;
  Handle<UIGameMain> uIGameMain;

  // As the window root's.
  static void AddBtnListener(Object& root);
  static void AddToggleListener(Object& root);
  static void AddTgOnValueChangedListener(Object& root, Toggle& toggle);

  // Offline earnings are the game manager's business.
  static int GetOfflineTime() { return 0; }
  static bool CheckOfflineGain() { return false; }

  static std::string SecondsToMMSS(int seconds);
  static std::string SecondsToHHMM(std::int64_t seconds, std::string_view hourSuffix,
                                   std::string_view minSuffix);
  // The Chinese digit. Raises an error outside 0 to 9.
  static std::string SwitchNumLower2Upper(int num);
  static std::int64_t ConvertDateTimeToUtc_13(LocalTime time) { return wallclock::ToUtc(time); }

  bool IsClickDelay(const std::string& key) const;
  void ResetClickDelay(const std::string& key, float dt);
  // For its user to call once a frame.
  void RefreshClickDelay();

  // On a phone only a finger that is down counts.
  static bool IsTouchedUI();
};
