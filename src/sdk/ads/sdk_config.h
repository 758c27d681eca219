// Which adverts and store buttons a build offers.
#pragma once

#include "framework/singletons/singleton_scriptable.h"

struct AdSettings {
  bool inter_ad_enabled = true;
  bool banner_ad_enabled = true;
  bool video_ad_enabled = true;
};

struct SdkConfig : DorvUtils::SingletonScriptable<SdkConfig> {
  AdSettings adSettings;
  bool enabledNoAdsButton = true;
  bool enabledRateGame = true;
  int rankShowLevel = 1;
};
