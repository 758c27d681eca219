// The reasons for which a video is played, and how the ad manager learns the present one.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/global.h"

namespace RBAdType {

inline constexpr char WithDraw_AdGain[] = "RB_WithDraw_AdGain";
inline constexpr char WithDrawTip_AdGain[] = "RB_WithDrawTip_AdGain";
inline constexpr char InstallApp[] = "RB_InstallApp";
inline constexpr char RedBagWithdraw[] = "RB_RedBagWithdraw";
inline constexpr char RedBag_Game[] = "RedBag_Game";
inline constexpr char RedBag_PassLv[] = "RedBag_PassLv";
inline constexpr char RedBag_Open[] = "RedBag_Open";
inline constexpr char RedBag_Fly[] = "RedBag_Fly";
inline constexpr char RedBag_Turntable[] = "RedBag_Turntable";
inline constexpr char RedBag_Sign[] = "RedBag_Sign";
inline constexpr char BuyProp[] = "BuyProp";
inline constexpr char RedBag_Other[] = "RedBag_Other";
inline constexpr char FRedBag_PassLv[] = "FRedBag_PassLv";
inline constexpr char FRedBag_PassLvAd[] = "FRedBag_PassLvAd";
inline constexpr char FRedBagWithdraw[] = "RB_FRedBagWithdraw";
inline constexpr char FullScreenVideo_PassLv[] = "FullScreenVideo_PassLv";
inline constexpr char FullScreenVideo_Other[] = "FullScreenVideo_Other";
inline constexpr char RedBag[] = "RedBag";

}  // namespace RBAdType

// Whoever keeps the reason of the latest video installs `isTargetAd`. Until then no reason matches.
struct AdTypeQuery {
  static AdTypeQuery& Instance() { return Global<AdTypeQuery>(); }

  bool Is(std::string_view type) const { return isTargetAd && isTargetAd(type); }

  std::function<bool(std::string_view type)> isTargetAd;
};
