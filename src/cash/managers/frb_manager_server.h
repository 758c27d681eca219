// The server half of the false red bag: the red packets, sign-in task and withdrawal items that the
// money service counts beside either mode.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "sdk/ads/records.h"

namespace RBSDKWrapper {

using DorvNative::Ads::CoinChangeFalseData;
using DorvNative::Ads::SignTaskData;
using DorvNative::Ads::WithDrawJsonMissionData;
using DorvNative::Ads::WithDrawJsonMissionFalseData;
using DorvNative::Ads::WithDrawMissionFalseData;

// What a red packet is for: a merge or a level, a video, or a turntable prize.
enum class E_FRBServerState { None, Ad, Turntable };

// The `adWatchedCount` of a withdrawal item that was made from a tier.
inline constexpr int kVideosForFalseTier = 3;

class FRBManagerServer {
 public:
  // Red packets are shown when they arrive.
  bool isOpen = true;
  // Set by whoever asks for a red packet, and read when it arrives.
  E_FRBServerState rewardState = E_FRBServerState::None;
  // The last red packet, until its popup closes.
  std::optional<CoinChangeFalseData> coinChangeData;
  std::optional<SignTaskData> signTaskData;
  // Its list is empty until the first answer.
  WithDrawMissionFalseData withDrawMissionData;
  // No answer fills this one.
  WithDrawMissionFalseData withDrawMissionFalseData;
  // The list of items begins with the item that was made from a false tier.
  bool isOpenNewRewardFalse = false;
  // The service's total, in coins and in fen.
  std::int64_t redPacketNumber = 0, redPacketAmount = 0;

  static FRBManagerServer& I() { return Global<FRBManagerServer>(); }
  // A later call only reads the totals again.
  void Init();

  // The balance to show, in coins and in fen: without the welcome packet until that is opened.
  std::int64_t coinsTotal() const;
  std::int64_t moneyTotal() const;

  // In coins.
  int GetNewUserRedPacket() const { return mNewUserRedPacket_; }
  void ClearNewUserRedPacket() { mNewUserRedPacket_ = 0; }

  // The answers to these five come as events on the cash bus.
  void GetRedPacketReward();
  void GetRedPacketWithdrawalItems();
  void GetSignTask4Kesti();
  void DoSign();
  void GetSignReward(int day);

  bool IsRequestRedPacketReward() const { return mRequestRedPacketRewardState_; }
  bool IsGainRedPacketReward() const { return coinChangeData && coinChangeData->number > 0; }
  void ClearCoinChangeData() { coinChangeData.reset(); }

  bool IsMinimumWithdrawMoney(int cents) const;
  // The next list of withdrawal items will begin with this tier.
  void RecordWithdrawData_false(const WithDrawJsonMissionData& item);
  void ClearWithdrawData() { withdrawData_.reset(); }

  // The service's listeners.
  void RedPacketChanged(const CoinChangeFalseData& data);
  void RedPacketWithdrawalItemsCallback(const WithDrawMissionFalseData& data);
  void SignTaskCallback(const SignTaskData& data);

 private:
  void RefreshTotals();

  bool isInit_ = false;
  bool mRequestRedPacketRewardState_ = false;
  int mNewUserRedPacket_ = 0;
  std::optional<WithDrawJsonMissionFalseData> withdrawData_;
};

}  // namespace RBSDKWrapper

using RBSDKWrapper::E_FRBServerState;
using RBSDKWrapper::FRBManagerServer;
