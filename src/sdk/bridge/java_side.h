// What the bridges share: the service's Java classes, and the choice between a phone and none.
#pragma once

#include <memory>

#include "engine/core/global.h"
#include "engine/platform/device.h"
#include "engine/platform/java.h"

namespace BVO {

inline constexpr char kMoneyAdsClass[] = "com.yelt.MoneyAdsManager";
inline constexpr char kAnalyticsClass[] = "com.quarmo.ga.GameAnalyticsWrapper";

inline bool HasJavaSide() { return Device::Current().platform != 0; }

// The run's one bridge of a kind. The first use decides between the two.
template <class NoOp, std::derived_from<NoOp> Android>
NoOp& BridgeForPlatform() {
  struct Choice {
    std::unique_ptr<NoOp> bridge =
        HasJavaSide() ? std::make_unique<Android>() : std::make_unique<NoOp>();
  };
  return *Global<Choice>().bridge;
}

}  // namespace BVO
