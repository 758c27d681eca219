/*
 * Compares the stored times with the clock at each start and counts days and sign-ins. Init comes
 * first, and CheckSave later writes what changed.
 */
#include "framework/saves/time_record.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/saves/stored_record.h"
#include "framework/tools/capped.h"

void TimeRecord::Init() {
  const std::string key = RecordKey<TimeData>(SAVE_KEY);
  Log("LOAD JSON:{}:{}", key, Store::Game().GetString(key));
  LoadRecord(key, mData);

  const std::int64_t now = wallclock::UtcNow();
  const std::int64_t midnight = ConvertDateTimeToUtc_13(wallclock::Now().Midnight());
  mIsFirstLoginToday = mData.lastGameTime == TimeData::kNever || mData.lastGameTime < midnight;
  if (mIsFirstLoginToday) CountUp(mData.gameDays);
  // Has to follow the comparison above, which needs the time of the previous start.
  mData.lastGameTime = now;
  mIsDirty = true;

  mIsSignedToday = mData.nextSignTime != TimeData::kNever && now < mData.nextSignTime;
}

void TimeRecord::CheckSave() {
  if (std::exchange(mIsDirty, false)) SaveRecord(RecordKey<TimeData>(SAVE_KEY), mData);
}

// Days count from 0: with signDays at -1, day 0 is the next to sign.
E_SignState TimeRecord::GetSignState(int day) const {
  if (mData.signDays >= day) return E_SignState::Signed;
  if (day == mData.signDays + 1 && !mIsSignedToday) return E_SignState::Signing;
  return day >= signMaxDay ? E_SignState::SignOver : E_SignState::NoSign;
}

void TimeRecord::SignDirty() {
  CountUp(mData.signDays);
  // After a sign-in at 23:50 this lies ten minutes ahead, not a full day.
  mData.nextSignTime = ConvertDateTimeToUtc_13(wallclock::Now().Midnight().PlusDays(1));
  mIsDirty = true;
}
