/*
 * Fills the rows of the withdrawal panels. Each Init keeps a copy of its tier or item in data,
 * from which the panels and the window later read the selected amount.
 */
#include "cash/withdraw/withdraw_rows.h"

#include "cash/managers/rb_manager.h"
#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_events.h"

namespace {

constexpr Color kUsedUpColor = Color::Hex(0xABABAB);
constexpr Color kUnselectedColor = Color::Hex(0xB3542F);

}  // namespace

Toggle& WithdrawRow::toggle() const { return object().Need<Toggle>(); }

void WithdrawRow::GrayState(bool isGray) {
  txtValue->color = isGray ? kUsedUpColor : kWhite;
  // A used-up row can no longer be switched on by touch.
  toggle().interactable = !isGray;
}

void UIWithdrawCashItem::Init(const withdraw::Tier& tier) {
  data = tier;
  txtValue->text = RBManager::SwitchCoinsToMoney(tier.totalCount) + "元";
  txtLeftTip->text = withdraw::TriesText(tier);
  const bool isUsedUp = withdraw::IsUsedUp(tier, RBManager::I().GetTxRecordData());
  GrayState(isUsedUp);
  // With 0 tries left, a used-up tier still shows its label.
  goRemainTimesRoot->SetActive(tier.remainTimes > 0 || isUsedUp);
}

void UIWithdrawCashItem::RefrshColor() {
  txtValue->color = toggle().IsOn() ? kWhite : kUnselectedColor;
}

void UIFRBWithdrawCashItem::Init(const withdraw::Item& item, bool isSpecial) {
  data = item;
  txtValue->text = RBManager::SwitchCoinsToMoney(item.number, isSpecial ? "f2" : "f0") + "元";
  txtLeftTip->text = withdraw::TriesText(item.dailyWithdrawalTimes);
}

void UIFRBWithdrawCashItem::OnToggleClick(bool isOn) {
  // Switching off is ignored, so moving the choice to another row sends a single event.
  if (isOn) RBEventManager::Dispatcher(RBEvents::FRB_RefreshWithdrawDesc);
}
