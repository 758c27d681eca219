// The fixture of the tests that play through the cash popups.
#pragma once

#include "cash/economy_test.h"
#include "cash/offers/red_bag_offers.h"
#include "cash/stages/frb_data_manager.h"

class PopupTest : public EconomyTest {
 protected:
  using OfferKind = UIRBPassLvRedBag::E_RBPopUpType;

  // The tests call it before entering the game, which then starts from this record.
  void StoreStageRecord(std::string_view json) {
    Store(RecordKey<RBSDKWrapper::FRBData>(FRBDataManager::SAVE_KEY), json);
  }

  void Show(std::string_view window) {
    Open(window);
    Wait(kRevealTime);
  }

  // Covers the video and the window that follows it.
  void Watch(std::string_view videoButton) { Click(videoButton, kVideoTime + kRevealTime); }

  // Matches a whole text, not a part of one.
  bool Reads(std::string_view target, const std::string& text) const {
    return std::ranges::count(Texts(target), text) > 0;
  }
};
