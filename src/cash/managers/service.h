// The managers' short way to the money and ads service.
#pragma once

#include "sdk/ads/ad_manager.h"

namespace RBSDKWrapper {

inline DorvNative::Ads::IRPAdManager& Service() {
  return DorvNative::Ads::RPAdManagerWrapper::Instance();
}

}  // namespace RBSDKWrapper
