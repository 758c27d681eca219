// The fixture of the tests that play through the cash popups.
#pragma once

#include "cash/common/money.h"
#include "cash/economy_test.h"
#include "cash/offers/red_bag_offers.h"
#include "cash/stages/frb_data_manager.h"

class PopupTest : public EconomyTest {
 protected:
  using OfferKind = UIRBPassLvRedBag::E_RBPopUpType;
  // Until the late buttons show, and until flying coins have landed.
  static constexpr double kRevealTime = 2, kFlightTime = 3;

  void StoreStageRecord(std::string_view json) {
    Store(RecordKey<RBSDKWrapper::FRBData>(FRBDataManager::SAVE_KEY), json);
  }

  void Show(std::string_view window) {
    Open(window);
    Wait(kRevealTime);
  }

  // Taps, and waits for whatever that opens or closes.
  void Choose(std::string_view target, double seconds = kPopTime) {
    Tap(target);
    Wait(seconds);
  }

  void Watch(std::string_view videoButton) { Choose(videoButton, kVideoTime + kRevealTime); }

  bool Reads(std::string_view target, const std::string& text) const {
    return std::ranges::count(Texts(target), text) > 0;
  }

  // Only the main screen is left, it takes touches, and its balances are the service's.
  void ExpectSettled() {
    Wait(kFlightTime);
    EXPECT_THAT(Windows(), testing::Each(testing::AnyOf("UIGameMain", "UITips")));
    EXPECT_THAT(TouchableControls(), testing::Contains(&Find("RBInfoRoot/btnWithdraw")));
    const simulator::Ledger ledger = simulator::ReadLedger();
    EXPECT_THAT(Texts("RBInfoRoot"), testing::Contains(ShortYuanText(ledger.coins.Fen()) + "元"));
    EXPECT_THAT(Texts("FRBInfoRoot"), testing::Contains(YuanText(ledger.redPackets.Fen()) + "元"));
  }
};
