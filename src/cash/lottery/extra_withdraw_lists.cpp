/*
 * Keeps two lists of countdown rows in step with the saved record. Refresh in a root reads the
 * record, has Resize make one row for each entry, and gives each row its end time. The row then
 * counts down by itself and sets isOverTime. CountdownList::OnUpdate finds the marked rows, takes
 * their entries out of the record, destroys them and announces the change. The end time is the
 * only link between a row and its entry, so it serves as the key in both directions.
 */
#include "cash/lottery/extra_withdraw_lists.h"

#include <algorithm>

#include "cash/common/cash_toast.h"
#include "cash/lottery/ui_frb_turntable.h"
#include "cash/managers/rb_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/platform/clock.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/capped.h"
#include "framework/tools/string_tool.h"
#include "sdk/keys/rb_events.h"

int CountdownRow::EndAt(std::int64_t inTimeEnd) {
  timeEnd = inTimeEnd;
  const std::int64_t now = wallclock::UtcNow();
  // An end that has passed gives 0, not a negative span: with timeEnd at 5000 and now at 8000, max
  // gives 8000 and the difference is 0. Such a row shows zero and runs out on its next update.
  return Capped(std::max(timeEnd, now) - now);
}

void CountdownRow::CountDown(int timeMillisecondsSpan) {
  // Whole seconds only, so 1999 ms starts the row at 1 and it can run out up to a second before
  // timeEnd.
  const int seconds = timeMillisecondsSpan / 1000;
  // Resize reuses rows, so a mark left from an earlier countdown must go, or the list would remove
  // the row under its new end time.
  isOverTime = false;
  mTimeSpan = seconds;
  RefreshTime(seconds);
}

void CountdownRow::OnUpdate() {
  // A timeEnd of 0 means that the row has not been given an end yet. Without this test its span of
  // 0 would count as run out, and the list would remove it.
  if (isOverTime || timeEnd == 0) return;
  mTimeSpan -= FrameTime();
  RefreshTime(static_cast<int>(mTimeSpan));
  isOverTime = mTimeSpan <= 0;
}

void CountdownRow::RefreshTime(int timeCur) {
  // The text and bar are rebuilt only when the whole second changes, not on each frame. The first
  // call gets through because preTime starts at -1, which no accepted time equals.
  if (timeCur < 0 || timeCur == preTime) return;
  preTime = timeCur;
  txtLetTime->text = StringTool::ParseTimer(static_cast<float>(timeCur), /*isFullTimer=*/false);
  // The share of one interval that is left, held at a full bar: with an interval of 600, 150
  // seconds fill 0.25 and 900 seconds fill 1.
  imgBar->fillAmount = std::min(static_cast<float>(timeCur) / FRBConfig::extraInterval, 1.0f);
}

void UIFRBExtraWithdrawChanceItem::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::FRBExtrawTurntableClose, *this,
                                         &UIFRBExtraWithdrawChanceItem::OnChanceSpent));
}

// Only marks the row whose end matches. The list's next OnUpdate removes it, so itemList does not
// change while the turntable is still going through its chances.
void UIFRBExtraWithdrawChanceItem::OnChanceSpent(std::int64_t end) {
  if (end == timeEnd) isOverTime = true;
}

void UIFRBExtraWithdrawChanceItem::OnBtnClick(Object& button) {
  if (button.name != "btnExtraWithdrawChance") return;
  UIManager::Instance().GetWindow<UIFRBTurntable>()->Open();
  PlayCashClick();
}

void UIFRBExtraWithdrawItem::Refresh(int coin, int timeMillisecondsSpan) {
  txtWithdrawAmount->text = RBManager::SwitchCoinsToMoney(coin);
  CountDown(timeMillisecondsSpan);
}

void UIFRBExtraWithdrawItem::OnBtnClick(Object& button) {
  if (button.name != "btnExtraWithdraw") return;
  CashToast("余额不足，请多多赚钱");
  PlayCashClick();
}

// Existing children are reused in order, clones fill what is lacking and the surplus is destroyed.
// From 3 children, a count of 5 adds two clones, and a count of 1 destroys the last two.
void CountdownList::Resize(size_t count) {
  // Taken before any cloning, so that the clones put under this object are not counted among the
  // rows to reuse or destroy.
  const std::vector<Object*> rows = object().Children();
  object().SetActive(count > 0);
  itemList.clear();
  for (size_t i = 0; i < count; ++i) {
    Object& row = i < rows.size() ? *rows[i] : cloneItem->Clone(object());
    row.SetActive(true);
    row.SetScale(1);
    row.SetSize(kRowSize);
    itemList.emplace_back(row.Need<CountdownRow>());
  }
  for (size_t i = count; i < rows.size(); ++i) rows[i]->DestroyNow();
}

void CountdownList::OnUpdate() {
  const size_t before = itemList.size();
  // Goes backwards because erase shifts the later elements down, which leaves the indices still to
  // be visited valid.
  for (size_t i = before; i-- > 0;) {
    if (!itemList[i]->isOverTime) continue;
    // Needs the row's timeEnd, so it comes before the row is destroyed. It also comes before the
    // announcement, so that listeners who read the record find the entry gone.
    Forget(itemList[i]->timeEnd);
    // At once, since whoever hears of the change may refresh the list and must not reuse the row.
    itemList[i]->object().DestroyNow();
    itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // However many rows ran out in this frame, the change is announced once, and not at all when
  // none did.
  if (itemList.size() == before) return;
  object().SetActive(!itemList.empty());
  AnnounceChange();
}

void CountdownList::AnnounceChange() {
  RBEventManager::Dispatcher(RBEvents::RBWithdrawContent_Dirty);
}

void UIFRBExtraWithdrawChanceRoot::Refresh() {
  const std::vector<std::int64_t> chances = FRBDataManager::I().extraWithdrawChanceList();
  // Leaves itemList exactly as long as chances, which is what lets the loop advance row without
  // checking for the end.
  Resize(chances.size());
  auto row = itemList.begin();
  for (const std::int64_t end : chances) {
    (*row++)->object().Need<UIFRBExtraWithdrawChanceItem>().Init(end);
  }
}

void UIFRBExtraWithdrawChanceRoot::Forget(std::int64_t timeEnd) {
  FRBDataManager::I().RemoveExtraWithdrawChance(timeEnd);
}

void UIFRBExtraWithdrawChanceRoot::AnnounceChange() {
  // The lottery button listens for this event, while the base class raises the one for the
  // withdrawal content. Both are needed here.
  RBEventManager::Dispatcher(RBEvents::FRBExtraWithdrawChange_Dirty);
  CountdownList::AnnounceChange();
}

void UIFRBExtraWithdrawRoot::Refresh() {
  const auto& withdrawals = FRBDataManager::I().extraWithdrawList();
  Resize(withdrawals.size());
  auto row = itemList.begin();
  // The record is keyed by end time, but Init takes the coins first. Both are integers, so a swap
  // could compile unnoticed.
  for (const auto& [end, coins] : withdrawals) {
    (*row++)->object().Need<UIFRBExtraWithdrawItem>().Init(coins, end);
  }
}

void UIFRBExtraWithdrawRoot::Forget(std::int64_t timeEnd) {
  FRBDataManager::I().RemoveExtraWithdraw(timeEnd);
}

void UIFRBExtraWithdrawChanceNext::Refresh() {
  object().SetActive(true);
  const auto countdown = FRBManager::I().GetExtraWithdrawNeedGameTimes();
  txtLeftGameTimes->text = std::to_string(countdown.left);
  // The bar fills as games are played: 2 left of an interval of 5 gives 1 - 0.4 = 0.6. The cast
  // keeps the division from being cut to a whole number.
  imgBar->fillAmount = 1 - static_cast<float>(countdown.left) / countdown.interval;
}
