// The false red bag's stage economy: the nearer the balance is to the next withdrawal limit, the
// smaller the rewards. Amounts are in coins.
#pragma once

#include <cstdint>
#include <vector>

#include "cash/stages/frb_config.h"

namespace RBSDKWrapper {

class FRBManager {
 public:
  enum class E_TurntableTargetType { Coin, WithdrawChance };

  struct StageInfo {
    static constexpr int kNoStage = -1, kNeedsLoginDays = 1, kHasLoginDays = 2;

    int state;
    FRBStageWithdrawConfig row;  // The special one when there is no stage.
  };

  // No rule reads these two.
  bool isOpen = true, isGainFRedBagCurGame = false;
  // The rewards for a level and for a video that were drawn last.
  int coinsPassLv = 0, coinsAdPassLv = 0;
  // The service's tiers include one of the false red bag.
  bool isSpecial = false;
  std::vector<WithDrawJsonMissionData> fRBWithDrawList;
  // A tier to each withdrawal limit.
  std::vector<WithDrawJsonMissionData> fRBWithDrawListConfig;

  static FRBManager& I() { return Global<FRBManager>(); }
  // Loads the record and the tables. Only the first call does anything.
  void Init();
  // This economy is the same in both modes.
  void ToF() {}

  // --- The balance and its stage

  int coinsTotal() const;
  // In yuan.
  float moneyTotal() const { return SwitchCoinsToMoney(coinsTotal()); }
  void CoinsDirty(int value);
  // Yuan, cut to whole fen.
  static float SwitchCoinsToMoney(std::int64_t coins);

  const FRBStageConfig& configCur() const { return configCur_; }
  void RefreshConfigStage();
  // Counts a video against the reward of the next refresh.
  void CheckFRBDecrease();
  // The stage pays only for every few videos.
  bool IsConditionVideo() const { return configCur_.adTimes != FRBStageConfig::kNone; }

  // --- Rewards. Asking for one moves the stage's countdowns on.

  int supriceGain();
  // 1 when the popup is due, 0 when it is not, and -1 in a stage that has none.
  int CheckShowPassLvPopUp();
  int GetPassLvCoins();
  int GetPassLvAdCoins();
  int CheckAdCoins();
  bool IsCanGetCoin();
  bool CheckGainFreeFRB();
  void ResetFreeFRBTimes() { mFreeFRBTimes_ = 1; }

  // --- The turntable

  // `lv` is 0, 1 or 2.
  int GetTurntableValue(int lv);
  E_TurntableTargetType GetTurntableTargetType();
  ChanceCountdown GetExtraWithdrawNeedGameTimes() const;
  int GetExtraWithdrawAmout() const;
  int extraInterval() const { return FRBConfig::extraInterval; }

  // --- Withdrawals

  std::vector<FRBStageWithdrawConfig> fRBStageWithdrawConfig() const;
  StageInfo GetStageInfo(int coinsWithdraw) const;
  // The balance reaches an amount that is no limit, and the videos that it asks for are watched.
  bool HasEarnedSpecialWithdrawal(std::int64_t coins) const;
  bool IsMinimumWithdrawMoney(int cents) const;

 private:
  void ReplayDecreases();
  int DrawVideoReward() const;
  // True, and no step, when none is left.
  bool CountDownUnpaidVideo();

  bool isInit_ = false;
  FRBStageConfig configCur_;
  int mFreeFRBTimes_ = 1;
};

}  // namespace RBSDKWrapper

using RBSDKWrapper::FRBManager;
