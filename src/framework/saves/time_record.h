// The time record: when the game last ran, on how many days, and the daily sign-ins.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/platform/clock.h"
#include "engine/platform/record.h"

// Times are milliseconds since 1970 UTC.
struct TimeData {
  static constexpr const char* kFullName = "TimeData";
  static constexpr int kNever = -1;

  std::int64_t lastGameTime = kNever;
  int gameDays = -1;
  std::int64_t nextSignTime = kNever;  // The local midnight after the last sign-in.
  int signDays = -1;

  RECORD_FIELDS(lastGameTime, gameDays, nextSignTime, signDays)
};

enum class E_SignState { NoSign, Signed, Signing, SignOver };

class TimeRecord {
 public:
  static constexpr const char* SAVE_KEY = "TimeRecord";
  static constexpr int signMaxDay = 7;

  static TimeRecord& I() { return Global<TimeRecord>(); }
  // Milliseconds since 1970 UTC.
  static std::int64_t ConvertDateTimeToUtc_13(LocalTime time) { return wallclock::ToUtc(time); }

  // Reads the stored record over the live one and notes this start.
  void Init();
  // Writes the record if it has changed; cheap enough for every frame.
  void CheckSave();

  bool isFirstLoginToday() const { return mIsFirstLoginToday; }
  E_SignState GetSignState(int day) const;
  // Counts a sign-in.
  void SignDirty();

 private:
  TimeData mData;
  bool mIsDirty = false;
  bool mIsFirstLoginToday = false;
  bool mIsSignedToday = false;
};

class TimeCtrl {
 public:
  static TimeCtrl& I() { return Global<TimeCtrl>(); }

  std::int64_t ConvertDateTimeToUtc_13(LocalTime time) const {
    return TimeRecord::ConvertDateTimeToUtc_13(time);
  }
};
