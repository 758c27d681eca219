// The sounds of the cash screens.
#pragma once

#include <string>

struct E_FRBAudioType {
  static constexpr const char* gainRBSucc = "gainRBSucc";
  static constexpr const char* gameRBPopUp = "gameRBPopUp";
  static constexpr const char* constRBPopUp = "constRBPopUp";
  static constexpr const char* passLvRBPopUp = "passLvRBPopUp";
  static constexpr const char* realWithdrawTip = "realWithdrawTip";
  static constexpr const char* withdrawSucc = "withdrawSucc";
  static constexpr const char* Click = "click";
};

struct E_RBAudioType : E_FRBAudioType {
  static constexpr const char* Money_rain = "money_rain";
  static constexpr const char* Reward_Point = "reward_point";
  static constexpr const char* Spinning_01 = "spinning_01";
  static constexpr const char* LvUp = "lvUp";
  static constexpr const char* lvUpTip = "lvUpTip";
  static constexpr const char* FireWork = "FireWork";
};

void PlayCashSound(const std::string& name);
inline void PlayCashClick() { PlayCashSound(E_RBAudioType::Click); }
