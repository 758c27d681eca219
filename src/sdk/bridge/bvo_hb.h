// The facade of the money and ads service: requests go out through it and answers come back to it.
#pragma once

#include "engine/core/global.h"
#include "sdk/bridge/answer_slots.h"
#include "sdk/bridge/reward_bridge.h"

namespace BVO {

// Holds no state of its own: a request goes straight to the bridge, and its arguments and result
// pass through unchanged. Calls that return a value give it at once. Calls that return void tell
// nothing of their outcome, which can only arrive later through Slots. Put the handler in its slot
// before making such a request, because an answer that finds no handler is lost.
class BvoHB {
  // Looked up for each call, so the facade keeps no reference whose lifetime it would have to
  // manage.
  static IBvoRewardBridge& Bridge() { return BvoRewardBridge::Instance(); }

 public:
  // Main thread only.
  static AnswerSlots& Slots() { return Global<AnswerSlots>(); }

  // An instance holds nothing to let go of.
  void Dispose(bool /*disposing*/ = true) {}

  // --- Starting

  static void Init() { Bridge().Init(); }
  static void LoadAds() { Bridge().LoadAds(); }
  static void RequestPermissions() { Bridge().requestPermissions(); }
  static void RequestCalendarPermission() { Bridge().requestCalendarPermission(); }

  // --- The account

  static void WxLogin() { Bridge().Login(); }
  // Read directly, unlike the outcome of a login, which has four slots of its own:
  // LoginSuccessCallBack, LoginFailCallBack, LoginExitCallBack and ReLoginCallBack.
  static std::string GetUid() { return Bridge().GetUid(); }
  static int GetUserLevel() { return Bridge().getUserLevel(); }
  static bool IsNew() { return Bridge().isNew(); }
  static int GetVDLevel() { return Bridge().getVDLevel(); }
  static std::string GetTk() { return Bridge().getTk(); }
  static std::string GetTokenGroup() { return Bridge().getTokenGroup(); }
  static void ResetUserData() { Bridge().resetUserData(); }

  // --- Videos

  static void PlayVideoAd(int rewardType, int entranceType) {
    // Returning from here does not mean the video has been watched. Its progress is told on later
    // frames through VideoStartCallback, VideoSuccessCallback, VideoErrorCallback and
    // VideoCloseCallback.
    Bridge().PlayVideoAd(rewardType, entranceType);
  }
  // No default entranceType is filled in here. The bridge has a separate overload for this case,
  // so the two forms need not behave alike.
  static void PlayVideoAd(int rewardType) { Bridge().PlayVideoAd(rewardType); }
  static void GetReward(int rewardType, int entranceType, const std::string& caseType) {
    Bridge().getReward(rewardType, entranceType, caseType);
  }
  static void CompleteVideo() { Bridge().CompleteVideo(); }
  static void ShowFullScreenVideoAd() { Bridge().showFullScreenVideoAd(); }
  static bool IsBeyondMax() { return Bridge().isBeyondMax(); }
  static int GetFrozenTime() { return Bridge().getFrozenTime(); }
  static int GetContinueNum() { return Bridge().getContinueNum(); }
  static int GetDirectNum() { return Bridge().getDirectNum(); }
  static double GetLastVideoAdEcpm() { return Bridge().getLastVideoAdEcpm(); }
  static std::string GetCurSspType() { return Bridge().getCurSspType(); }

  // --- Other adverts

  static void ShowBanner() { Bridge().showBanner(); }
  static void CloseBanner() { Bridge().closeBanner(); }
  // The one Show call with a result, which is the bridge's immediate answer.
  static bool ShowHbNativeAd(int centerMargin) { return Bridge().showHbNativeAd(centerMargin); }
  static void CloseHbNativeAd() { Bridge().CloseHbNativeAd(); }
  static void ShowLevelNativeAd() { Bridge().ShowLevelNativeAd(); }
  static void CloseLevelNativeAd() { Bridge().CloseLevelNativeAd(); }
  static void ShowCardAd(int type) { Bridge().ShowCardAd(type); }
  static void ShowSplash() { Bridge().ShowSplash(); }
  static void ChooseAdPlatform(const std::string& platfrom) { Bridge().chooseAdPlatform(platfrom); }

  // --- Money

  static double GetTotal() { return Bridge().GetTotal(); }
  static bool IsHbAvailable() { return Bridge().IsHbAvailable(); }
  static bool IsFreeAvailable() { return Bridge().isFreeAvailable(); }
  // The flag goes out as given, and MoneyChanged hands its handler a flag of the same name.
  static void GetHb(bool fromVideo) { Bridge().GetHb(fromVideo); }
  static void HbClose() { Bridge().HbClose(); }
  static void ShowNewRed() { Bridge().showNewRed(); }

  // --- Coins

  static int GetCoins() { return Bridge().getCoins(); }
  // Amounts and coins are plain ints when read here, but the CoinsChanged slot delivers a string,
  // so its handler has to parse what it gets.
  static int GetAmount() { return Bridge().getAmount(); }
  static void GetTaskReward() { Bridge().getTaskReward(); }
  // The bool comes back from this very call, so no slot is needed to learn it.
  static bool NewTaskCompleted(int code, int param) {
    return Bridge().newTaskCompleted(code, param);
  }
  static void GetBehaviorReward(const std::string& rewardType, int coinsNumber) {
    Bridge().getBehaviorReward(rewardType, coinsNumber);
  }
  static void ReceiveAllYesterdayCoins() { Bridge().receiveAllYesterdayCoins(); }
  static int GetYesterdayRewardCoins() { return Bridge().getYesterdayRewardCoins(); }
  static int GetTomorrowCoins() { return Bridge().getTomorrowCoins(); }
  static int GetTomorrowAmount() { return Bridge().getTomorrowAmount(); }
  static int GetCoinsBalloon() { return Bridge().getCoinsBalloon(); }
  static int GetAmountBalloon() { return Bridge().getAmountBalloon(); }
  // 64 bits wide, unlike the coin getters above. Keep the result in a std::int64_t, since an int
  // ends at 2,147,483,647.
  static std::int64_t GetBoxNumber() { return Bridge().getBoxNumber(); }

  // --- Red packets

  static std::int64_t GetRedPacketNumber() { return Bridge().getRedPacketNumber(); }
  static std::int64_t GetRedPacketAmount() { return Bridge().getRedPacketAmount(); }
  static std::int64_t GetNewUserRedPacket() { return Bridge().getNewUserRedPacket(); }
  static void GetRedPacketReward() { Bridge().getRedPacketReward(); }
  // Returns nothing in spite of its name: the items reach RedPacketWithdrawalItemsCallback as one
  // string.
  static void GetRedPacketWithdrawalItems() { Bridge().getRedPacketWithdrawalItems(); }

  // --- Withdrawals

  static void WxTx(int amount, int type) { Bridge().Wxtx(amount, type); }
  static void TxAll() { Bridge().txAll(); }
  static void TxRandom() { Bridge().txRandom(); }
  // The state comes to TxTaskStateCallback, as a flag for today and the tasks in a JSON array
  // string.
  static void GetTxTaskState() { Bridge().GetTxTaskState(); }
  // The record comes to TxRecordCallback as a string.
  static void GetTxRecord() { Bridge().GetTxRecord(); }
  static int GetMinTxAmount() { return Bridge().getMinTxAmount(); }
  static int GetFirstTxVideoCount() { return Bridge().getFirstTxVideoCount(); }

  // --- Daily sign-in

  static void GetSignTask4Kesti() { Bridge().getSignTask4Kesti(); }
  // The result comes to OnDoSignCallback as a bool, so a caller must not count the sign-in as done
  // when this returns.
  static void DoSign() { Bridge().doSign(); }
  static void GetSignReward(int day) { Bridge().getSignReward(day); }

  // --- Recommended apps

  static std::string GetApkInfo() { return Bridge().getApkInfo(); }
  static std::string GetDLApksInfo() { return Bridge().getDLApksInfo(); }
  static void OnDLApkClicked(const std::string& pkgName) { Bridge().onDLApkClicked(pkgName); }
  static void StartTargetApk() { Bridge().startTargetApk(); }
  static int GetInstallRewardState() { return Bridge().getInstallRewardState(); }
  static void ShowDLDialog() { Bridge().showDLDialog(); }

  // --- The service's settings

  static int Tof() { return Bridge().tof(); }
  static int HbModel() { return Bridge().hbModel(); }
  static bool IsIBU() { return Bridge().isIBU(); }
  static bool IsFake() { return Bridge().isFake(); }
  static bool IsLow() { return Bridge().isLow(); }
  static int GetYsdkSwitch() { return Bridge().getYsdkSwitch(); }
  static std::string GetQQ() { return Bridge().getQQ(); }
  static std::string GetChannel() { return Bridge().getChannel(); }
  // Handed over as raw text. Nothing here parses it or checks that it is not empty, so that is
  // left to the caller.
  static std::string GetGameConfig() { return Bridge().getGameConfig(); }
  static std::string GetRewardConfig() { return Bridge().getRewardConfig(); }

  // --- The service's own pages and lists

  static void GotoCoinsMarket() { Bridge().gotoCoinsMarket(); }
  static void GotoCashPage() { Bridge().gotoCashPage(); }
  static bool Is1000Available() { return Bridge().is1000Available(); }
  static void Show1000Entrance() { Bridge().show1000Entrance(); }
  // OnQuestionsCallback receives a page index beside the text, so a handler can tell the answers
  // to several requests apart.
  static void QueryQuestions(int pageIndex) { Bridge().queryQuestions(pageIndex); }
  // RankingCallback receives only a string, with nothing beside it to tell which request it
  // answers.
  static void GetRanking(int pageSize) { Bridge().getRanking(pageSize); }

  // --- The device and stored data

  static std::string GetIP() { return Bridge().getIP(); }
  static std::string GetBrand() { return Bridge().getBrand(); }
  static std::string GetDeviceID() { return Bridge().getDeviceID(); }
  // The bridge's int comes back as it is. No value is singled out here as success or failure, and
  // the caller waits until the bridge returns.
  static int UnZipFile(const std::string& filePath, const std::string& targetPath) {
    return Bridge().unZipFile(filePath, targetPath);
  }
  static std::string GetGameData() { return Bridge().getGameData(); }
  static void PushGameData(const std::string& reportKey, const std::string& reportValue) {
    Bridge().pushGameData(reportKey, reportValue);
  }

  // --- Sharing and reports

  static void Share(const std::string& url, int type) { Bridge().share(url, type); }
  static std::string GetZxingStr(int size) { return Bridge().getZxingStr(size); }
  static void FunReprt(const std::string& reportKey, const std::string& jsonStr) {
    Bridge().funReprt(reportKey, jsonStr);
  }
  static void OnTargetClicked(const std::string& scene) { Bridge().onTargetClicked(scene); }

  // --- Analytics

  static void LevelStart(const std::string& level) { Bridge().levelStart(level); }
  // These reports go through the reward bridge and take the level as text. They do not pass
  // through KestiGameAnalytics, which takes it as an int, nor through the list behind ReportOnce.
  static void LevelFail(const std::string& level) { Bridge().levelFail(level); }
  static void LevelComplete(const std::string& level) { Bridge().levelComplete(level); }
  static void CustomerEvent(const std::string& key) { Bridge().customerEvent(key); }
  static void CustomerEvent(const std::string& key, int value) {
    Bridge().customerEvent(key, value);
  }
  // The type of the second argument picks the overload: 5 is sent as a number and "5" as text
  // through this one. A char is not text here: '5' becomes an int and is sent as 53.
  static void CustomerEvent(const std::string& key, const std::string& pams) {
    Bridge().customerEvent(key, pams);
  }
};

}  // namespace BVO
