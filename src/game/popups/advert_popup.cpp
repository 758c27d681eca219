#include "game/popups/advert_popup.h"

#include "game/game_manager.h"
#include "sdk/ads/popup_adverts.h"
#include "ui/windows/ui_pop_animate.h"

void AdvertPopup::Open() {
  SwapBannerForNativeAd();
  pop->PopStart();
}

void AdvertPopup::Close() {
  pop->PopEnd();
  SwapNativeAdForBanner();
}

void AdvertPopup::ClickCloseBtn() {
  GameManager::Instance().DelayToShowCard();
  Close();
}
