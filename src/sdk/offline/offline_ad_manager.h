// An ad manager that needs no service: it answers at once, from sample data, and stores nothing.
#pragma once

#include "engine/core/log.h"
#include "framework/singletons/component_singleton.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/manager_support.h"

namespace DorvNative::Ads {

// Implements the ad manager interface as a single in-memory instance. Requests that answer do so
// before they return. Some registrations run their callback on the spot and forget it, while
// others add it to a Listeners member that a later request raises, so those must be made first.
// Init has to run before records or tiers are asked for, or the lists are empty. Several overloads
// share a name but differ in effect, so the callback's type decides whether a call pays.
class BaseRPAdManager : public DorvUtils::PersistentSingleton<BaseRPAdManager>,
                        public IRPAdManager {
 public:
  using RewardCallback = std::function<void(bool succeeded, float amount, float total)>;

  // The cash total, in yuan.
  float money = 0;
  // What task rewards have paid.
  int coins = 0;

  // --- Starting

  void Init(bool allowWechatLogin) override;
  // The same, but no tier can be withdrawn.
  void Init();
  void SetupAds() override { Log("设置广告成功"); }
  void RequestPermissions() override {}
  void RequestCalendarPermission() override {}

  // --- The account

  void WxLogin(LoginCallback action) override;
  // Runs the callback during registration and does not keep it, so it comes once and not at a
  // later exit.
  void AddLoginExitCallBack(Action callback) override { CallIfSet(callback); }
  void AddReloginCallBack(AnswerCallback<std::string> errorMsg) override {
    CallIfSet(errorMsg, "");
  }
  void AddUserUpgrade(std::function<void(int)> call) override { onUserUpgrade.Add(call); }
  std::string GetUid() override { return "ID_TEST:100001"; }
  int GetUserLevel() override { return 1; }
  bool IsNew() override { return true; }
  // Answered by playTime_, whose start is stamped by Init, so Init comes first.
  bool CheckAntiAddiction(int& hours) override { return playTime_.Check(hours); }
  static std::int64_t GetTimeStamp() { return PlayTime::Now(); }

  // --- Videos

  void ShowVideoAd(ResultCallback callback) override { CallIfSet(callback, true, ""); }
  void ShowCoinVideoAd(int adType, CoinVideoCallback callback) override;
  // The callback's type picks the GetRedpacket form that reports a zero change and leaves money as
  // it is.
  void ShowMoneyVideoAd(MoneyCallback callback) override { GetRedpacket(callback); }
  // Here the callback's type picks the paying form, so money grows and its listeners are told. The
  // video type makes no difference.
  void ShowMoneyVideoAd(RewardCallback callback, RedpacketVideoType) { GetRedpacket(callback); }
  void PlayVideoAd(RewardCallback callback, bool /*fromRedpacket*/) { GetRedpacket(callback); }
  // Runs at once and is not kept, so the callback comes before any video requested afterwards.
  void AddVideoSuccessPlayCallbackOnce(Action callback) override { CallIfSet(callback); }
  // Nothing is shown: the listeners for closing run inside this call, so they must have been added
  // before it.
  void ShowFullScreenVideoAd() override { onFullScreenVideoClosed(); }
  void AddFullScreenVideoClosed(Action call) override { onFullScreenVideoClosed.Add(call); }
  bool IsBeyondMax() override { return false; }
  int GetContinueNum() override { return 1; }
  int GetDirectNum() override { return 1; }

  // --- Other adverts

  void ShowBanner() override {}
  void CloseBanner() override {}
  // The argument is ignored; both forms only write a log line.
  void ShowHbNativeAd(int /*dp*/) override { ShowHbNativeAd(); }
  void ShowHbNativeAd() { Log("ShowHbNativeAd"); }
  void CloseHbNativeAd() override { Log("CloseHbNativeAd"); }
  void ShowLevelNativeAd() override {}
  void CloseLevelNativeAd() override {}
  void ShowCardAd(RedpacketCardAdType type) override;
  void ShowCardAd() {}
  void LoadSplash() override {}
  void ShowSplash() override {}

  // --- Money

  void AddMoneyChangeCallback(MoneyChangedDelegate call) override { onAnyMoneyChanged.Add(call); }
  // Takes the delegate itself, so a caller has to keep hold of the one it added.
  void RemoveMoneyChangeCallback(MoneyChangedDelegate call) override {
    onAnyMoneyChanged.Remove(call);
  }
  float GetTotal() override { return money; }
  bool IsHbAvailable() override { return true; }
  bool IsFreeAvailable() override { ThrowNotImplemented("IsFreeAvailable"); }
  // Reports success with a change of zero, and touches neither money nor its listeners.
  void GetRedpacket(MoneyCallback callback) override {
    CallIfSet(callback, true, MoneyChangeData(0.0f, 0.0f));
  }
  // Unlike the form above, this one pays.
  void GetRedpacket(RewardCallback callback);
  // What the next packet would pay: much at first, then less and less.
  float GenerateMoney() const;
  void SendHbCloseMessage() override {}

  // --- Coins

  void AddCoinsChangeCallback(CoinsChangedDelegate call) override { onAnyCoinsChanged.Add(call); }
  void RemoveCoinsChangeCallback(CoinsChangedDelegate call) override {
    onAnyCoinsChanged.Remove(call);
  }
  int GetCoins() override { return coinsChangeData.totalNumber; }
  // Counted in fen, where GetCoins counts coins: after one coin video from a fresh start this
  // gives 5 and GetCoins 500.
  int GetCoinsTotal() override { return coinsChangeData.totalAmount; }
  void GetTaskRewardA() override;
  void GetTaskReward(int taskCode, int param, bool isDouble,
                     CoinsChangedDelegate onCoinsChange) override;
  // The same for every task, so a task still reads as open after its reward has been paid.
  bool IsNewTaskCompleted(int, int) override { return false; }
  // Only tomorrowTotal is filled in. No stored total changes, and the coin listeners are not told.
  void ReceiveAllYesterdayCoins(CoinsCallback callback) override {
    CallIfSet(callback, true, CoinsChangeData{.tomorrowTotal = 20});
  }
  int GetYesterdayRewardCoins() override { return 50; }
  int GetTomorrowCoins() override { return 5; }
  int GetTomorrowAmount() override { return 0; }

  // --- Red packets

  void AddRedPackerChanged(AnswerCallback<CoinChangeFalseData> call) override {
    // Raised by GetRedPacketReward, which has no callback of its own, so a listener added after
    // that call misses its answer.
    onRedPacketChangeOfFalse.Add(call);
  }
  void AddRedPacketWithdrawalItemsCallbackOfFalse(
      AnswerCallback<WithDrawMissionFalseData> call) override {
    // The list from GetRedPacketWithdrawalItems arrives only this way.
    onRedPacketWithdrawalItemsCallbackOfFalse.Add(call);
  }
  std::int64_t GetRedPacketNumber() override { return 0; }
  std::int64_t GetRedPacketAmount() override { return 0; }
  std::int64_t GetNewUserRedPacket() override { return 10'000; }
  void GetRedPacketReward() override;
  void GetRedPacketWithdrawalItems() override;

  // --- Withdrawals

  void WxWithDraw(ResultCallback callback, int moneyFen, int type) override;
  // The callback is not run, so a caller must not wait for it.
  void TxAll(ResultCallback) override {}
  // Every withdrawal is answered at once.
  bool IsWithdrawing() override { return false; }
  // Hands over the tiers as Init built them, less the uses that WxWithDraw has counted off.
  void GetWithDrawTaskState(TiersCallback callback) override {
    CallIfSet(callback, false, WithDrawMissionData{withDrawJsonMissionData});
  }
  // The records are drawn in Init, so the same list comes back until the next Init; a withdrawal
  // adds none.
  void GetTxRecord(AnswerCallback<TxRecordMissionData> callback) override {
    CallIfSet(callback, TxRecordMissionData{dataRecords});
  }
  // Equal to the smallest of kTierAmounts, 30 fen; the two need to change together.
  int GetMinTxAmount() override { return 30; }
  int GetFirstTxVideoCount() override { return 4; }

  // --- Daily sign-in

  void AddSignTaskCallback(AnswerCallback<SignTaskData> call) override {
    // Raised on each GetSignTask4Kesti, which has no other way to hand over its list.
    onSignTaskCallback.Add(call);
  }
  // The callback is dropped, and DoSign does nothing, so no sign-in result arrives.
  void AddDoSignCallback(std::function<void(bool)>) override {}
  void GetSignTask4Kesti() override;
  void DoSign() override {}
  void GetSignReward(int) override {}

  // --- Recommended apps

  void AddAppInstallRewardCallback(CoinsChangedDelegate) override {}
  void RemoveAppInstallRewardCallback(CoinsChangedDelegate) override {}
  // Gives no app, whereas GetDLApkInfo() returns a list of one.
  std::optional<ApkInfoData> GetApkInfo() override { return std::nullopt; }
  std::optional<ApkInfoListData> GetDLApkInfo() override;
  // Throws instead of running the callback; the form without parameters is the one that answers.
  void GetDLApkInfo(AnswerCallback<ApkInfoListData>) override {
    ThrowNotImplemented("GetDLApkInfo(callback)");
  }
  void OnDLApkClicked(const std::string&) override { ThrowNotImplemented("OnDLApkClicked"); }
  void StartTargetApk() override;
  int GetInstallRewardState() override { return -1; }

  // --- The service's settings

  int Tof() override { return 0; }
  int HBModel() override { return 1; }
  bool IsIBU() override { return false; }
  bool IsFake() override { return false; }
  bool GetYSdkSwitch() override { return true; }
  std::string GetQQ() override { return "100000000"; }
  std::string GetChannel() override { return "csj"; }
  std::string GetGameConfig() override;
  std::optional<RewardRateConfig> GetRewardConfig() override {
    // The three rates add up to 100.
    return RewardRateConfig{.coins = 10, .red = 10, .hybrid = 80};
  }

  // --- Sharing and reports

  void Share(const std::string& url, int type) override;
  // Events and reports are dropped without a trace, while OnTargetClicked leaves a log line.
  void CustomerEvent(const std::string&) override {}
  void FunReprt(const std::string&) override {}
  void OnTargetClicked(const std::string& scene) override { Log("OnTargetClicked  {} ", scene); }

 private:
  // Amounts are in fen and numbers in coins. ShowCoinVideoAd and WxWithDraw move both totals
  // together at 100 coins to a fen, so code that changes one must change the other.
  CoinsChangeData coinsChangeData;
  std::vector<TxRecordData> dataRecords;
  // Rebuilt by each Init, which also restores the uses that withdrawals have counted off.
  std::vector<WithDrawJsonMissionData> withDrawJsonMissionData;
  PlayTime playTime_;

  // Passes the gain first and the new total second.
  Listeners<float, float> onAnyMoneyChanged;
  // Raised by task rewards; a coin video reports through its own callback alone.
  Listeners<const CoinsChangeData&> onAnyCoinsChanged;
  Listeners<> onFullScreenVideoClosed;
  Listeners<const CoinChangeFalseData&> onRedPacketChangeOfFalse;
  Listeners<const WithDrawMissionFalseData&> onRedPacketWithdrawalItemsCallbackOfFalse;
  Listeners<const SignTaskData&> onSignTaskCallback;
  Listeners<int> onUserUpgrade;
};

}  // namespace DorvNative::Ads
