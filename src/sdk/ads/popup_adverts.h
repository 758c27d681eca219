// While a popup is open, the native advert takes the banner's place.
#pragma once

#include "sdk/ads/ad_manager.h"

inline constexpr int kNativeAdMarginDp = 50;

inline void SwapBannerForNativeAd() {
  auto& ads = DorvNative::Ads::RPAdManagerWrapper::Instance();
  ads.CloseBanner();
  ads.ShowHbNativeAd(kNativeAdMarginDp);
}

inline void SwapNativeAdForBanner() {
  auto& ads = DorvNative::Ads::RPAdManagerWrapper::Instance();
  ads.CloseHbNativeAd();
  ads.ShowBanner();
}
