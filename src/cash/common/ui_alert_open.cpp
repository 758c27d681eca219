#include "cash/common/ui_alert_open.h"

#include "cash/managers/rb_manager.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/ads/popup_adverts.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr float kTouchLock = 0.2f;

struct OpenPopups {
  int count = 0;
};

int& OpenCount() { return Global<OpenPopups>().count; }

void TakeAdvertSpace() {
  SwapBannerForNativeAd();
  RBManager::I().isNoShowBanner = false;
}

void GiveAdvertSpaceBack() {
  Log("aaaa");
  RBManager& manager = RBManager::I();
  manager.CloseHbNativeAd();
  if (!manager.isNoShowBanner) manager.ShowBanner();
  RBEventManager::Dispatcher(RBEvents::InstallAppCheck);
}

}  // namespace

int UIAlertOpen::mNavativeAdDialogNums() { return OpenCount(); }

void UIAlertOpen::Open() {
  if (std::exchange(_isOpen, true)) return;
  if (IsShowNativeAd && OpenCount()++ == 0) TakeAdvertSpace();
  UIManager::Instance().LockUserTouch(kTouchLock);
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopStart();
}

void UIAlertOpen::Close(Action call) {
  if (!std::exchange(_isOpen, false)) return;
  if (IsShowNativeAd && --OpenCount() == 0) GiveAdvertSpaceBack();
  // Whoever heard of the last close may have opened this very popup again.
  if (_isOpen) return;
  UIManager::Instance().LockUserTouch(kTouchLock);
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopEnd(std::move(call));
}

// The adverts end with the program.
void UIAlertOpen::OnQuit() { _isOpen = false; }

// Its scene is going, so the banner is left to the next one.
void UIAlertOpen::OnDestroy() {
  if (_isOpen && IsShowNativeAd && --OpenCount() == 0) RBManager::I().CloseHbNativeAd();
}
