// The cash economy's short way to the money and ads service.
#pragma once

#include "sdk/ads/ad_manager.h"

inline DorvNative::Ads::IRPAdManager& Service() {
  return DorvNative::Ads::RPAdManagerWrapper::Instance();
}
