// Adverts that pay no cash, behind an interface of their own, with a stand-in for each kind.
#pragma once

#include "framework/singletons/component_singleton.h"

namespace DorvNative::Ads {

class IADManager {
 public:
  virtual ~IADManager() = default;

  virtual void Init() = 0;
  virtual void LoadBannerAd() = 0;
  virtual void LoadFullscreenAd() = 0;
  virtual void LoadRewardVideoAd() = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void SetNoAdsState(bool state) = 0;
  virtual void ShowFullscreenAd() = 0;
  virtual void ShowFullscreenAd(Action callback) = 0;
  virtual void ShowRewardVideoAd() = 0;
  virtual void ShowRewardVideoAd(std::function<void(bool watched)> callback) = 0;
  virtual void OnVideoStart(Action action) = 0;
  virtual bool IsRewardVideoReady() = 0;
};

// Callbacks run at once. Only the full-screen advert without one shows anything.
class BaseAdManager : public DorvUtils::PersistentSingleton<BaseAdManager>, public IADManager {
 public:
  void Init() override {}
  void LoadBannerAd() override {}
  void LoadFullscreenAd() override {}
  void LoadRewardVideoAd() override {}
  void ShowBannerAd() override {}
  void HideBannerAd() override {}
  void SetNoAdsState(bool state) override;
  void ShowFullscreenAd() override;
  void ShowFullscreenAd(Action callback) override;
  void ShowRewardVideoAd() override {}
  void ShowRewardVideoAd(std::function<void(bool)> callback) override;
  void OnVideoStart(Action action) override;
  bool IsRewardVideoReady() override { return true; }

  bool isFullScreenAd = false;

 private:
  void OnUpdate() override;
};

struct AdManagerWrapper {
  static IADManager& Instance() { return BaseAdManager::Instance(); }
};

}  // namespace DorvNative::Ads
