// The live ad manager: turns each request into a call of the facade, and hands the service's
// answers to whoever waits for them.
#pragma once

#include "framework/singletons/component_singleton.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/manager_support.h"
#include "sdk/ads/owed_video.h"
#include "sdk/bridge/bvo_hb.h"

namespace DorvNative::Ads {

// Passes requests on to the BvoHB facade. Where the answer comes later, the caller's callback
// waits in a private member, and the Hear methods fill the facade's answer slots through which
// answers come in. The member that holds a callback decides how long it lives: one-shot callbacks,
// the owed video and withdrawal, kept callbacks and listener lists follow different rules. Settle
// which of them applies before adding a request.
class BVOGetHBManager : public DorvUtils::PersistentSingleton<BVOGetHBManager>,
                        public IRPAdManager {
  using BvoHB = BVO::BvoHB;

 public:
  // --- Starting

  void Init(bool allowWechatLogin) override;
  void SetupAds() override { BvoHB::LoadAds(); }
  void RequestPermissions() override { BvoHB::RequestPermissions(); }
  void RequestCalendarPermission() override { BvoHB::RequestCalendarPermission(); }

  // --- The account

  void WxLogin(LoginCallback action) override;
  // In spite of its name this keeps a single callback, as AddReloginCallBack does: a second call
  // replaces the first. The listeners of AddUserUpgrade, by contrast, add up.
  void AddLoginExitCallBack(Action callback) override;
  void AddReloginCallBack(AnswerCallback<std::string> errorMsg) override;
  // The plain function is wrapped in a new Listener, which equals no other, and there is no
  // matching remove method. The callback thus stays as long as the manager, and whatever it
  // captures must remain valid that long. An empty function does no harm, because Listener checks
  // for one before calling.
  void AddUserUpgrade(std::function<void(int)> call) override { onUserUpgrade.Add(call); }
  std::string GetUid() override { return BvoHB::GetUid(); }
  int GetUserLevel() override;
  bool IsNew() override { return BvoHB::IsNew(); }
  bool CheckAntiAddiction(int& hasPlayTimeHour) override;
  static std::int64_t GetTimeStamp() { return PlayTime::Now(); }

  // --- Videos

  void ShowVideoAd(ResultCallback callback) override;
  void ShowCoinVideoAd(int adType, CoinVideoCallback callback) override;
  void ShowMoneyVideoAd(MoneyCallback callback) override;
  // For the next video request.
  void AddVideoSuccessPlayCallbackOnce(Action callback) override {
    video_.NextStart(std::move(callback));
  }
  // Skipped while a rewarded video is owed an answer.
  void ShowFullScreenVideoAd() override;
  void AddFullScreenVideoClosed(Action call) override { onFullScreenVideoClosed.Add(call); }
  // This and the counts below are asked of the facade on every call and not cached here, so two
  // calls in a row may give different values.
  bool IsBeyondMax() override { return BvoHB::IsBeyondMax(); }
  int GetContinueNum() override { return BvoHB::GetContinueNum(); }
  int GetDirectNum() override { return BvoHB::GetDirectNum(); }
  // Not part of IRPAdManager, so it cannot be called through the reference that
  // RPAdManagerWrapper::Instance returns. The same holds for GetTimeStamp, ChooseAdPlatform,
  // Is1000Available, Show1000Entrance, ShowDLDialog and GetZxingStr.
  int GetFrozenTime() { return BvoHB::GetFrozenTime(); }

  // --- Other adverts

  void ShowBanner() override { BvoHB::ShowBanner(); }
  void CloseBanner() override { BvoHB::CloseBanner(); }
  void ShowHbNativeAd(int dp) override;
  void CloseHbNativeAd() override;
  void ShowLevelNativeAd() override { BvoHB::ShowLevelNativeAd(); }
  void CloseLevelNativeAd() override { BvoHB::CloseLevelNativeAd(); }
  // The enumerator's number is what reaches the facade, so renumbering RedpacketCardAdType would
  // change which card is asked for.
  void ShowCardAd(RedpacketCardAdType type) override { BvoHB::ShowCardAd(static_cast<int>(type)); }
  void LoadSplash() override {}
  void ShowSplash() override { BvoHB::ShowSplash(); }
  void ChooseAdPlatform(const std::string& platform) { BvoHB::ChooseAdPlatform(platform); }
  bool Is1000Available() { return BvoHB::Is1000Available(); }
  void Show1000Entrance() { BvoHB::Show1000Entrance(); }

  // --- Money

  void AddMoneyChangeCallback(MoneyChangedDelegate call) override { onAnyMoneyChanged.Add(call); }
  // Finds the listener by identity, so pass a copy of the one that was added. A new Listener made
  // from the same function is not equal and removes nothing. Of duplicates only the last goes:
  // after adding A, B and A, removing A leaves A and B.
  void RemoveMoneyChangeCallback(MoneyChangedDelegate call) override {
    onAnyMoneyChanged.Remove(call);
  }
  // The interface deals in float. From 131072 yuan upwards neighbouring floats lie 1/64 yuan
  // apart, which is more than one fen, so use this for showing a balance and not for exact sums.
  float GetTotal() override { return static_cast<float>(BvoHB::GetTotal()); }
  bool IsHbAvailable() override { return BvoHB::IsHbAvailable(); }
  bool IsFreeAvailable() override { return BvoHB::IsFreeAvailable(); }
  void GetRedpacket(MoneyCallback callback) override;
  void SendHbCloseMessage() override { BvoHB::HbClose(); }

  // --- Coins

  void AddCoinsChangeCallback(CoinsChangedDelegate call) override { onAnyCoinsChanged.Add(call); }
  void RemoveCoinsChangeCallback(CoinsChangedDelegate call) override {
    onAnyCoinsChanged.Remove(call);
  }
  int GetCoins() override { return BvoHB::GetCoins(); }
  int GetCoinsTotal() override { return BvoHB::GetAmount(); }
  void GetTaskRewardA() override {}
  void GetTaskReward(int taskCode, int param, bool isDouble,
                     CoinsChangedDelegate onCoinsChange) override;
  bool IsNewTaskCompleted(int code, int param) override {
    return BvoHB::NewTaskCompleted(code, param);
  }
  void ReceiveAllYesterdayCoins(CoinsCallback callback) override;
  int GetYesterdayRewardCoins() override { return BvoHB::GetYesterdayRewardCoins(); }
  int GetTomorrowCoins() override { return BvoHB::GetTomorrowCoins(); }
  int GetTomorrowAmount() override { return BvoHB::GetTomorrowAmount(); }

  // --- Red packets

  void AddRedPackerChanged(AnswerCallback<CoinChangeFalseData> call) override {
    onRedPacketChangeOfFalse.Add(call);
  }
  void AddRedPacketWithdrawalItemsCallbackOfFalse(
      AnswerCallback<WithDrawMissionFalseData> call) override {
    onRedPacketWithdrawalItemsCallbackOfFalse.Add(call);
  }
  std::int64_t GetRedPacketNumber() override;
  std::int64_t GetRedPacketAmount() override;
  std::int64_t GetNewUserRedPacket() override;
  void GetRedPacketReward() override;
  void GetRedPacketWithdrawalItems() override;

  // --- Withdrawals

  void WxWithDraw(ResultCallback callback, int moneyFen, int type) override;
  void TxAll(ResultCallback callback) override;
  // Covers WxWithDraw and TxAll alike, since both share withdrawal_. The present time is passed in
  // because an owed answer is given up after a while, so this can turn false although no answer
  // came.
  bool IsWithdrawing() override { return withdrawal_.IsOwed(OwedNow()); }
  void GetWithDrawTaskState(TiersCallback callback) override;
  void GetTxRecord(AnswerCallback<TxRecordMissionData> callback) override;
  int GetMinTxAmount() override { return BvoHB::GetMinTxAmount(); }
  int GetFirstTxVideoCount() override { return BvoHB::GetFirstTxVideoCount(); }

  // --- Daily sign-in

  void AddSignTaskCallback(AnswerCallback<SignTaskData> call) override {
    onSignTaskCallback.Add(call);
  }
  void AddDoSignCallback(std::function<void(bool)> call) override { onDoSignCallback.Add(call); }
  void GetSignTask4Kesti() override;
  void DoSign() override;
  void GetSignReward(int day) override;

  // --- Recommended apps

  void AddAppInstallRewardCallback(CoinsChangedDelegate call) override {
    onAppInstallReward.Add(call);
  }
  // Installation rewards have a list of their own. A listener added with AddCoinsChangeCallback is
  // not on it and must be removed with RemoveCoinsChangeCallback.
  void RemoveAppInstallRewardCallback(CoinsChangedDelegate call) override {
    onAppInstallReward.Remove(call);
  }
  // Parsed afresh from the facade's text on each call, so keep the result if it is needed more
  // than once.
  std::optional<ApkInfoData> GetApkInfo() override {
    return ApkInfoData::CreateFromString(BvoHB::GetApkInfo());
  }
  std::optional<ApkInfoListData> GetDLApkInfo() override;
  void GetDLApkInfo(AnswerCallback<ApkInfoListData>) override {
    ThrowNotImplemented("GetDLApkInfo(callback)");
  }
  void OnDLApkClicked(const std::string& pkgName) override { BvoHB::OnDLApkClicked(pkgName); }
  void StartTargetApk() override { BvoHB::StartTargetApk(); }
  int GetInstallRewardState() override { return BvoHB::GetInstallRewardState(); }
  void ShowDLDialog();

  // --- The service's settings

  int Tof() override { return BvoHB::Tof(); }
  int HBModel() override { return BvoHB::HbModel(); }
  bool IsIBU() override { return BvoHB::IsIBU(); }
  bool IsFake() override { return BvoHB::IsFake(); }
  // The facade answers with a number, and anything but 0 counts as on.
  bool GetYSdkSwitch() override { return BvoHB::GetYsdkSwitch() != 0; }
  std::string GetQQ() override { return BvoHB::GetQQ(); }
  std::string GetChannel() override { return BvoHB::GetChannel(); }
  std::string GetGameConfig() override { return BvoHB::GetGameConfig(); }
  std::optional<RewardRateConfig> GetRewardConfig() override;

  // --- Sharing and reports

  void Share(const std::string& url, int type) override { BvoHB::Share(url, type); }
  std::string GetZxingStr();
  void CustomerEvent(const std::string& ev) override { BvoHB::CustomerEvent(ev); }
  void FunReprt(const std::string&) override { ThrowNotImplemented("FunReprt(reportKey)"); }
  // An overload that IRPAdManager does not declare, so it needs a reference to this class.
  void FunReprt(const std::string& reportKey, const std::string& jsonStr) {
    BvoHB::FunReprt(reportKey, jsonStr);
  }
  void OnTargetClicked(const std::string& scene) override;

 private:
  // Each fills its share of the facade's answer slots.
  void HearAccount(BVO::AnswerSlots& slots);
  void HearVideos(BVO::AnswerSlots& slots);
  void HearBalances(BVO::AnswerSlots& slots);
  void HearWithdrawals(BVO::AnswerSlots& slots);
  void HearSignIn(BVO::AnswerSlots& slots);

  void OnCoinsChanged(const std::string& text);
  // True when the change was a coin video that paid.
  bool RouteCoins(const CoinsChangeData& coins);

  // Tells a refused request, in a later frame as any answer.
  template <class Callback, class... Args>
  static void Refuse(std::string_view why, Callback callback, const Args&... failure);
  // Gives the owed withdrawal its answer.
  void Withdrawn(bool succeeded, const std::string& message);
  // The clock by which an owed answer is given up.
  static double OwedNow();

  // One-shot: emptied by the first answer.
  MoneyCallback onGetRedpacket;
  // One slot serves every task, so a second request made before the first is answered takes over
  // the slot, and the first caller hears nothing.
  AnswerCallback<CoinsChangeData> onTaskRewardCallback;
  CoinsCallback onReceiveAllYesterdayCallback;
  AnswerCallback<TxRecordMissionData> onTxRecordCallback;

  // One rewarded video at a time, and one withdrawal.
  OwedVideo video_;
  // Shared by both kinds of withdrawal, which is what makes them exclude each other.
  OwedAnswer<ResultCallback> withdrawal_;

  // Kept until the next request replaces them.
  LoginCallback onWxLoginCallBack;
  Action onLoginExitCallBack;
  AnswerCallback<std::string> onReloginCallBack;
  // Not emptied by an answer, so it can be called many times. What it captures must stay valid
  // until another callback takes its place.
  TiersCallback onWdTaskStateCallBack;

  // These lists are walked over a copy, in the order of adding, so a listener may add or remove
  // listeners while it is called. One added then is first heard in the next round, and one removed
  // then still gets the present call.
  Listeners<float, float> onAnyMoneyChanged;
  Listeners<const CoinsChangeData&> onAnyCoinsChanged;
  Listeners<const CoinsChangeData&> onAppInstallReward;
  Listeners<> onFullScreenVideoClosed;
  Listeners<const CoinChangeFalseData&> onRedPacketChangeOfFalse;
  Listeners<const WithDrawMissionFalseData&> onRedPacketWithdrawalItemsCallbackOfFalse;
  Listeners<const SignTaskData&> onSignTaskCallback;
  Listeners<int> onUserUpgrade;
  Listeners<bool> onDoSignCallback;

  bool hasInited = false;
  PlayTime playTime_;
};

}  // namespace DorvNative::Ads
