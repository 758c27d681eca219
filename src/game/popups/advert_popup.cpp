#include "game/popups/advert_popup.h"

#include "game/game_manager.h"
#include "sdk/ads/popup_adverts.h"
#include "ui/windows/ui_pop_animate.h"

void AdvertPopup::Open() {
  offer_.Renew();
  SwapBannerForNativeAd();
  pop->PopStart();
}

// A late video may pay after the player closed the popup.
void AdvertPopup::Close() {
  if (pop->IsClosing()) return;
  pop->PopEnd();
  SwapNativeAdForBanner();
}

void AdvertPopup::ClickCloseBtn() {
  GameManager::Instance().DelayToShowCard();
  Close();
}
