// The built-in tables of the stage economy. Amounts are in coins.
#pragma once

#include <array>
#include <vector>

#include "engine/core/global.h"
#include "sdk/ads/records.h"

namespace RBSDKWrapper {

using DorvNative::Ads::WithDrawJsonMissionData;

// What is paid while the next withdrawal limit is at least `coinsStage` away.
struct FRBStageConfig {
  static constexpr int kNone = -1;

  int coinsStage = kNone;
  // The rewards for a level and for a video: a base, give or take the range.
  int coinsBase = kNone, coinsRange = kNone;
  int adCoinsBase = 0, adCoinsRange = 0;
  int passLvInterval = kNone;  // Levels between two pass-level popups.
  // Each video lowers the video reward by the value, with a chance of so many percent.
  int decreaseValue = kNone, decreaseRate = kNone;
  int adTimes = kNone;  // Unpaid videos between two paid ones.

  RECORD_FIELDS(coinsStage, coinsBase, coinsRange, adCoinsBase, adCoinsRange, passLvInterval,
                decreaseValue, decreaseRate, adTimes)
};

// What the withdrawal of a limit asks of the player.
struct FRBStageWithdrawConfig {
  int loginDays = 0;
  int rbGainEveryDay = 0;
  int lv = 0;
};

// The countdown to the next lottery chance, in games.
struct ChanceCountdown {
  int left = 0;
  int interval = 0;
  bool isAtBoundary = false;

  bool operator==(const ChanceCountdown&) const = default;
};

class FRBConfig {
 public:
  // Seconds from granting an extra withdrawal to its end.
  static constexpr int extraInterval = 600;
  static constexpr int supriceGain = 660'000;
  static constexpr std::array frbWithdrawLimitArr{3'000'000, 5'000'000, 10'000'000, 20'000'000};
  static constexpr std::array extraWithdrawIntervalList{3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5};
  static constexpr FRBStageWithdrawConfig fRBStageWithdrawSpecialConfig{0, 3, 0};
  // One to each limit.
  static constexpr std::array<FRBStageWithdrawConfig, 4> fRBStageWithdrawConfigs{
      {{3, 80, 30}, {10, 80, 31}, {15, 80, 32}, {15, 80, 33}}};

  static FRBConfig& I() { return Global<FRBConfig>(); }

  void Init() { InitDataCfg(); }
  // Starts the stage table afresh from the built-in rows.
  void InitDataCfg();
  void Add(int /*key*/, const FRBStageConfig& value) { fRBConfig_.push_back(value); }
  const std::vector<FRBStageConfig>& fRBConfig() const { return fRBConfig_; }

  // The stage of that balance. Null when no row applies.
  const FRBStageConfig* Get(int coinTotal) const;
  // The stage for when none does.
  static const FRBStageConfig& rBStageConfigOver();

  // The next limit above the balance, or -1.
  static int GetCoinState(int coinTotal);
  // Which of the limits that amount is, or -1.
  static int GetFRBStageWithdrawIndex(int coinsWithdraw);
  // A tier to each limit.
  static std::vector<WithDrawJsonMissionData> GenerateFRBWithDrawListData();
  static ChanceCountdown GetExtraWithdrawNeedGameTimes(int playTimes);

 private:
  std::vector<FRBStageConfig> fRBConfig_;
};

}  // namespace RBSDKWrapper

using RBSDKWrapper::FRBConfig;
