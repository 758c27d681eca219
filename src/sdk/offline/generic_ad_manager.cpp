/*
 * Imitates adverts without a service. The forms that take a callback run it immediately, while the
 * full-screen form without one pauses the music and raises isFullScreenAd. OnUpdate then shows a
 * screen-sized window until its button is pressed, which lowers the flag and resumes the music.
 */
#include "sdk/offline/generic_ad_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/widgets/immediate_window.h"
#include "framework/audio/audio_manager.h"
#include "sdk/ads/manager_support.h"

namespace DorvNative::Ads {
namespace {

constexpr float kButtonInset = 0.1f;  // As a share of the screen.
constexpr float kButtonFontSize = 32;
constexpr Vec2 kDragArea{10'000, 1'000};

}  // namespace

void BaseAdManager::SetNoAdsState(bool state) { Log("关闭插入广告?{}", BoolText(state)); }

void BaseAdManager::ShowFullscreenAd() {
  isFullScreenAd = true;
  AudioManager::Instance().PauseBGM();
}

void BaseAdManager::ShowFullscreenAd(Action callback) { CallIfSet(callback); }

// Reports true each time, so the caller's reward path runs without a video.
void BaseAdManager::ShowRewardVideoAd(std::function<void(bool)> callback) {
  CallIfSet(callback, true);
}

void BaseAdManager::OnVideoStart(Action action) { CallIfSet(action); }

void BaseAdManager::OnUpdate() {
  if (!isFullScreenAd) return;
  const Vec2 screen = ScreenSize();
  ImmediateWindow& window = ImmediateWindow::Show("窗口", {.size = screen});
  window.DragBy({.size = kDragArea});
  // On a 1000 by 2000 screen the two corners passed are (100, 200) and (900, 1800).
  if (window.Button("开始", {screen * kButtonInset, screen * (1 - kButtonInset)},
                    kButtonFontSize)) {
    isFullScreenAd = false;
    AudioManager::Instance().RemuseBGM();
  }
}

}  // namespace DorvNative::Ads
