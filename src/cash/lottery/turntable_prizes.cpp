/*
 * Two popups that settle a spin of the turntable. The coin popup opens without an amount, fills it
 * in when the event for the red packet arrives, and drops the packet on closing. The withdrawal
 * popup fixes its amount on opening, and writes it to the saved record only if it is closed by the
 * withdraw button.
 */
#include "cash/lottery/turntable_prizes.h"

#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "engine/draw/text.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/time_record.h"
#include "sdk/keys/rb_events.h"

namespace {

std::string GamesToNextChance() {
  return std::to_string(FRBManager::I().GetExtraWithdrawNeedGameTimes().left);
}

}  // namespace

void UIFRBExtraGainRB::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::FRBExtraGainRB_DataChange, *this,
                                         &UIFRBExtraGainRB::OnFRBExtraGainRB));
}

void UIFRBExtraGainRB::Open() {
  PopIn();
  // The draw moves the stage's countdown on; the amount to show comes from the service.
  FRBManager::I().GetPassLvAdCoins();
  // Blank until OnFRBExtraGainRB fills it, so that the amount of an earlier prize does not stand
  // there meanwhile.
  txtRB->text.clear();
  txtNeedGameTimes->text = GamesToNextChance();
}

void UIFRBExtraGainRB::OnFRBExtraGainRB() {
  // The event carries no amount itself. If no packet is held, the text stays as it is.
  if (const auto& packet = FRBManagerServer::I().coinChangeData) {
    txtRB->text = RBManager::SwitchCoinsToMoney(packet->number);
  }
}

void UIFRBExtraGainRB::Close() {
  // The packet is dropped here, so a later event without a new one cannot show this amount again.
  FRBManagerServer::I().ClearCoinChangeData();
  PopOut();
  RBCtrl::I().FlyToBalance(object().Position(), spFRB, E_FlyItemTag::FRB);
}

void UIFRBExtraGainRB::OnBtnClick(Object& button) {
  if (button.name == "btnContinue" || button.name == "btnClose") Close();
  PlayCashClick();
}

void UIFRBWithdrawNotice::Open() {
  PopIn();
  // Kept in the member so that the amount recorded on closing is the one that was shown.
  mExtraCoin = FRBManager::I().GetExtraWithdrawAmout();
  txtWithdrawAmount->text = RBManager::SwitchCoinsToMoney(mExtraCoin);
  txtNeedGameTimes->text = GamesToNextChance();
}

void UIFRBWithdrawNotice::Close(bool isWithdraw) {
  if (isWithdraw) {
    // Due one interval from the click, not from the opening of the popup. The local time is
    // converted to UTC because the rows compare their ends with the UTC clock.
    const LocalTime end = wallclock::Now().PlusSeconds(FRBManager::I().extraInterval());
    FRBDataManager::I().AddExtraWithdraw(TimeRecord::ConvertDateTimeToUtc_13(end), mExtraCoin);
    // Raised after the entry is stored, so that a listener that reads the record at once finds it.
    RBEventManager::Dispatcher(RBEvents::FRBExtraWithdraw_Dirty);
    RBEventManager::Dispatcher(RBEvents::RBWithdrawContent_Dirty);
  }
  PopOut();
}

void UIFRBWithdrawNotice::OnBtnClick(Object& button) {
  if (button.name == "btnWithdraw") Close(true);
  if (button.name == "btnClose") Close(false);
  PlayCashClick();
}
