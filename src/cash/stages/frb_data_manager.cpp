/*
 * Holds the saved stage data and marks it dirty on change, so that CheckSave can gather several
 * changes into one write. Both list getters first drop the entries whose time has come, so even a
 * read can make the data dirty.
 */
#include "cash/stages/frb_data_manager.h"

#include <algorithm>

#include "cash/stages/frb_manager.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/save_manager.h"
#include "framework/saves/time_record.h"
#include "framework/tools/capped.h"
#include "sdk/keys/rb_events.h"

namespace RBSDKWrapper {
namespace {

bool HasPassed(std::int64_t time) {
  return TimeRecord::ConvertDateTimeToUtc_13(wallclock::Now()) >= time;
}

}  // namespace

void FRBDataManager::Load() { SaveManager::Instance().Load(SAVE_KEY, mData_); }

void FRBDataManager::Save() const { SaveManager::Instance().Save(SAVE_KEY, mData_); }

void FRBDataManager::CheckSave() {
  if (std::exchange(mIsDirty_, false)) Save();
}

const std::vector<std::int64_t>& FRBDataManager::extraWithdrawChanceList() {
  if (std::erase_if(mData_.extraWithdrawChanceList, HasPassed) > 0) {
    mIsDirty_ = true;
    // Sent after the erasing, so a listener that reads the list again does not set off the same
    // event for the same entries.
    RBEventManager::Dispatcher(RBEvents::FRBExtraWithdrawChange_Dirty);
  }
  return mData_.extraWithdrawChanceList;
}

void FRBDataManager::AddExtraWithdrawChance(std::int64_t time) {
  // The time identifies a chance, so a repeated one is ignored without an event.
  if (std::ranges::count(mData_.extraWithdrawChanceList, time) > 0) return;
  Edit().extraWithdrawChanceList.push_back(time);
  RBEventManager::Dispatcher(RBEvents::FRBExtraWithdrawChange_Dirty);
}

void FRBDataManager::RemoveExtraWithdrawChance(std::int64_t time) {
  const auto found = std::ranges::find(mData_.extraWithdrawChanceList, time);
  if (found != mData_.extraWithdrawChanceList.end()) Edit().extraWithdrawChanceList.erase(found);
}

const FRBData::WithDrawList& FRBDataManager::extraWithdrawList() {
  const auto hasEnded = [](const auto& entry) { return HasPassed(entry.first); };
  // The |= keeps a mark set by an earlier change when nothing has ended.
  mIsDirty_ |= std::erase_if(mData_.extraWithdrawList, hasEnded) > 0;
  return mData_.extraWithdrawList;
}

void FRBDataManager::AddExtraWithdraw(std::int64_t time, int coin) {
  // If the time is already present, emplace keeps the first amount and reports no insertion, so
  // nothing becomes dirty.
  mIsDirty_ |= mData_.extraWithdrawList.emplace(time, coin).second;
}

void FRBDataManager::RemoveExtraWithdraw(std::int64_t time) {
  mIsDirty_ |= mData_.extraWithdrawList.erase(time) > 0;
}

void FRBDataManager::set_rbGainNums(int value) {
  const int quota = FRBManager::I().fRBStageWithdrawConfig()[1].rbGainEveryDay;
  // Once the quota is reached further values are dropped, so repeated calls cannot add another
  // login day.
  if (rbGainNums() >= quota) return;
  Edit().rbGainNums = value;
  if (value == quota) set_loginDays(AddCapped(loginDays(), 1));
}

}  // namespace RBSDKWrapper
