// The one door to the money and ads service: adverts, sign-in, balances and withdrawals.
#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "sdk/ads/listeners.h"
#include "sdk/ads/records.h"

namespace DorvNative::Ads {

using MoneyChangedDelegate = Listener<float /*current*/, float /*total*/>;
using CoinsChangedDelegate = Listener<const CoinsChangeData&>;

// A record is absent exactly when the request failed.
using ResultCallback = std::function<void(bool succeeded, const std::string& message)>;
using CoinVideoCallback = std::function<void(
    bool succeeded, const std::optional<CoinsChangeData>& change, const std::string& message)>;
using MoneyCallback =
    std::function<void(bool succeeded, const std::optional<MoneyChangeData>& change)>;
using CoinsCallback = std::function<void(bool succeeded, const CoinsChangeData& change)>;
// After a failure `avatarUrl` holds the message.
using LoginCallback = std::function<void(bool succeeded, const std::string& avatarUrl,
                                         const std::string& name, int coins, int number)>;
using TiersCallback = std::function<void(bool todayAlready, const WithDrawMissionData& tiers)>;
template <class Answer>
using AnswerCallback = std::function<void(const Answer&)>;

// What a withdrawal asked for while another is owed its answer is told, and what the game tells of
// a failed withdrawal for which the service gives no reason.
inline constexpr char kWithdrawalQueuedText[] = "红包排队中，请稍后重试~";

// Each kind of request has one pending callback, which the next request of that kind replaces. It
// hears one answer, or every later answer where it says "kept". Rewarded videos and withdrawals
// differ: of each, one is owed an answer at a time, and a request made meanwhile fails at once
// with kVideoNotReadyText or kWithdrawalQueuedText, in a later frame. A request that the service
// never answers never calls back. Listeners add up. Any callback may be null.
class IRPAdManager {
 public:
  virtual ~IRPAdManager() = default;

  // --- Starting

  virtual void Init(bool allowWechatLogin) = 0;
  virtual void SetupAds() = 0;
  virtual void RequestPermissions() = 0;
  virtual void RequestCalendarPermission() = 0;

  // --- The account

  virtual void WxLogin(LoginCallback action) = 0;                             // Kept.
  virtual void AddLoginExitCallBack(Action callback) = 0;                     // Kept.
  virtual void AddReloginCallBack(AnswerCallback<std::string> errorMsg) = 0;  // Kept.
  virtual void AddUserUpgrade(std::function<void(int level)> call) = 0;
  virtual std::string GetUid() = 0;
  virtual int GetUserLevel() = 0;
  virtual bool IsNew() = 0;
  // True once for each new hour of play.
  virtual bool CheckAntiAddiction(int& hasPlayTimeHour) = 0;

  // --- Videos

  virtual void ShowVideoAd(ResultCallback callback) = 0;
  virtual void ShowCoinVideoAd(int adType, CoinVideoCallback callback) = 0;
  virtual void ShowMoneyVideoAd(MoneyCallback callback) = 0;
  // Hears the start of the video that the next video request asks for; registered before it.
  virtual void AddVideoSuccessPlayCallbackOnce(Action callback) = 0;
  virtual void ShowFullScreenVideoAd() = 0;
  virtual void AddFullScreenVideoClosed(Action fullScreenVideoClosed) = 0;
  // Today's videos are used up.
  virtual bool IsBeyondMax() = 0;
  virtual int GetContinueNum() = 0;
  virtual int GetDirectNum() = 0;

  // --- Other adverts

  virtual void ShowBanner() = 0;
  virtual void CloseBanner() = 0;
  virtual void ShowHbNativeAd(int dp) = 0;
  virtual void CloseHbNativeAd() = 0;
  virtual void ShowLevelNativeAd() = 0;
  virtual void CloseLevelNativeAd() = 0;
  virtual void ShowCardAd(RedpacketCardAdType redpacketCardAdType) = 0;
  virtual void LoadSplash() = 0;
  virtual void ShowSplash() = 0;

  // --- Money, in yuan

  virtual void AddMoneyChangeCallback(MoneyChangedDelegate callback) = 0;
  virtual void RemoveMoneyChangeCallback(MoneyChangedDelegate callback) = 0;
  virtual float GetTotal() = 0;
  virtual bool IsHbAvailable() = 0;
  virtual bool IsFreeAvailable() = 0;
  virtual void GetRedpacket(MoneyCallback callback) = 0;
  virtual void SendHbCloseMessage() = 0;

  // --- Coins

  virtual void AddCoinsChangeCallback(CoinsChangedDelegate callback) = 0;
  virtual void RemoveCoinsChangeCallback(CoinsChangedDelegate callback) = 0;
  virtual int GetCoins() = 0;
  // The same balance in fen.
  virtual int GetCoinsTotal() = 0;
  virtual void GetTaskRewardA() = 0;
  virtual void GetTaskReward(int taskCode, int param, bool isDouble,
                             CoinsChangedDelegate onCoinsChange) = 0;
  virtual bool IsNewTaskCompleted(int code, int param) = 0;
  virtual void ReceiveAllYesterdayCoins(CoinsCallback callback) = 0;
  virtual int GetYesterdayRewardCoins() = 0;
  virtual int GetTomorrowCoins() = 0;
  virtual int GetTomorrowAmount() = 0;

  // --- Red packets

  virtual void AddRedPackerChanged(AnswerCallback<CoinChangeFalseData> call) = 0;
  virtual void AddRedPacketWithdrawalItemsCallbackOfFalse(
      AnswerCallback<WithDrawMissionFalseData> call) = 0;
  virtual std::int64_t GetRedPacketNumber() = 0;
  virtual std::int64_t GetRedPacketAmount() = 0;
  virtual std::int64_t GetNewUserRedPacket() = 0;
  virtual void GetRedPacketReward() = 0;
  virtual void GetRedPacketWithdrawalItems() = 0;

  // --- Withdrawals

  // One withdrawal of either kind is owed an answer at a time.
  virtual void WxWithDraw(ResultCallback callback, int moneyFen, int type) = 0;
  virtual void TxAll(ResultCallback callback) = 0;
  // A withdrawal is owed its answer, so that one asked for now is refused before its video.
  virtual bool IsWithdrawing() = 0;
  virtual void GetWithDrawTaskState(TiersCallback callback) = 0;  // Kept.
  virtual void GetTxRecord(AnswerCallback<TxRecordMissionData> callback) = 0;
  virtual int GetMinTxAmount() = 0;
  virtual int GetFirstTxVideoCount() = 0;

  // --- Daily sign-in

  virtual void AddSignTaskCallback(AnswerCallback<SignTaskData> call) = 0;
  virtual void AddDoSignCallback(std::function<void(bool result)> call) = 0;
  virtual void GetSignTask4Kesti() = 0;
  virtual void DoSign() = 0;
  virtual void GetSignReward(int day) = 0;

  // --- Recommended apps

  virtual void AddAppInstallRewardCallback(CoinsChangedDelegate callback) = 0;
  virtual void RemoveAppInstallRewardCallback(CoinsChangedDelegate callback) = 0;
  virtual std::optional<ApkInfoData> GetApkInfo() = 0;
  virtual std::optional<ApkInfoListData> GetDLApkInfo() = 0;
  virtual void GetDLApkInfo(AnswerCallback<ApkInfoListData> callback) = 0;
  virtual void OnDLApkClicked(const std::string& pkgName) = 0;
  virtual void StartTargetApk() = 0;
  virtual int GetInstallRewardState() = 0;

  // --- The service's settings

  virtual int Tof() = 0;
  virtual int HBModel() = 0;
  virtual bool IsIBU() = 0;
  virtual bool IsFake() = 0;
  virtual bool GetYSdkSwitch() = 0;
  virtual std::string GetQQ() = 0;
  virtual std::string GetChannel() = 0;
  virtual std::string GetGameConfig() = 0;
  virtual std::optional<RewardRateConfig> GetRewardConfig() = 0;

  // --- Sharing and reports

  virtual void Share(const std::string& url, int type) = 0;
  virtual void CustomerEvent(const std::string& ev) = 0;
  virtual void FunReprt(const std::string& reportKey) = 0;
  virtual void OnTargetClicked(const std::string& scene) = 0;
};

struct RPAdManagerWrapper {
  // The live manager, made on first use.
  static IRPAdManager& Instance();
};

}  // namespace DorvNative::Ads
