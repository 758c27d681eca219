// The bridge on a phone: each request is one Java call, by the name that the service spells.
#pragma once

#include "sdk/bridge/java_side.h"
#include "sdk/bridge/proxies.h"
#include "sdk/bridge/reward_bridge.h"

namespace BVO {

// Keeps no state of its own, so every getter asks Java afresh and a caller that needs one
// consistent value should hold on to it. Requests take two routes: Call reaches the instance of
// the money service, while Report reaches the analytics class. Method names travel as strings, so
// the C++ compiler can't notice one that has no match in Java.
class BvoRewardBridgeAndroid : public BvoRewardBridge {
  // Looks the class up and asks it for its instance on each request, so no Java reference is held
  // between calls.
  static java::Ref Service() {
    return java::FindClass(kMoneyAdsClass)->Call<java::Ref>("getInstance");
  }

  // Result comes first and has a default, so callers name it only when they want an answer:
  // Call("login") drops whatever Java returns, while Call<int>("getCoins") brings back a number.
  // The argument types are deduced.
  template <class Result = void, class... Args>
  static Result Call(std::string_view method, const Args&... arguments) {
    return Service()->Call<Result>(method, arguments...);
  }

  // Skips getInstance, because the analytics methods are called on the class itself. It returns
  // nothing, so a caller can't learn from it how a report fared.
  template <class... Args>
  static void Report(std::string_view method, const Args&... arguments) {
    java::FindClass(kAnalyticsClass)->Call(method, arguments...);
  }

 public:
  // --- Starting

  void Init() override;
  // Separate from the initAds that ends Init, and registers no listener.
  void LoadAds() override { Call("loadAds"); }
  void requestPermissions() override { Call("requestPermissions"); }
  void requestCalendarPermission() override { Call("requestCalendarPermission"); }

  // --- The account

  void Login() override { Call("login"); }
  std::string GetUid() override { return Call<std::string>("getUid"); }
  int getUserLevel() override { return Call<int>("getUserLevel"); }
  bool isNew() override { return Call<bool>("isNew"); }
  int getVDLevel() override { return Call<int>("getVDLevel"); }
  std::string getTk() override { return Call<std::string>("getTk"); }
  std::string getTokenGroup() override { return Call<std::string>("getTokenGroup"); }
  void resetUserData() override { Call("resetUserData"); }

  // --- Videos

  void PlayVideoAd(int rewardType, int entranceType) override {
    Call("playRewardedVideo", rewardType, entranceType);
  }
  // Shares its Java name with the form above, and only the number of arguments tells them apart.
  // No entrance type is sent here, not even a default one.
  void PlayVideoAd(int rewardType) override { Call("playRewardedVideo", rewardType); }
  void getReward(int rewardType, int entranceType, const std::string& caseType) override {
    Call("getReward", rewardType, entranceType, caseType);
  }
  void CompleteVideo() override { Call("completeVideo"); }
  // Goes out as closeEvent, the same call that HbClose makes, so nothing in the call itself tells
  // the service which of the two was asked for.
  void showFullScreenVideoAd() override { Call("closeEvent"); }
  bool isBeyondMax() override { return Call<bool>("isBeyondMax"); }
  int getFrozenTime() override { return Call<int>("getFrozenTime"); }
  int getContinueNum() override { return Call<int>("getContinueNum"); }
  int getDirectNum() override { return Call<int>("getDirectNum"); }
  double getLastVideoAdEcpm() override { return Call<double>("getLastVideoAdEcpm"); }
  std::string getCurSspType() override { return Call<std::string>("getCurSspType"); }

  // --- Other adverts

  void showBanner() override { Call("loadBanner"); }
  void closeBanner() override { Call("closeBanner"); }
  // The bool is the service's own answer, passed on unchanged. With no Java side the base class
  // answers false.
  bool showHbNativeAd(int centerMargin) override {
    return Call<bool>("showHbNativeAd", centerMargin);
  }
  void CloseHbNativeAd() override { Call("closeHbNativeAd"); }
  // The Java names of this pair say LevelUp where the C++ names say Level, so a search for one
  // spelling misses the other.
  void ShowLevelNativeAd() override { Call("showLevelUpNativeAd"); }
  void CloseLevelNativeAd() override { Call("closeLevelUpNativeAd"); }
  void ShowCardAd(int type) override { Call("showCardAd", type); }
  // The odd spelling is part of the Java method's name and has to stay in step with it.
  void LoadSplash() override { Call("loadSpalshAd"); }
  void ShowSplash() override { Call("showSplashAd"); }
  void chooseAdPlatform(const std::string& platfrom) override {
    Call("chooseAdPlatform", platfrom);
  }

  // --- Money

  double GetTotal() override { return Call<double>("getTotalMoney"); }
  bool IsHbAvailable() override { return Call<bool>("isHbAvailable"); }
  // One of the few answers that are true without a Java side, so code tried only on a desktop
  // takes the other branch when the service says no.
  bool isFreeAvailable() override { return Call<bool>("isFreeAvailable"); }
  void GetHb(bool fromVideo) override { Call("getHb", fromVideo); }
  void HbClose() override { Call("closeEvent"); }
  void showNewRed() override { Call("showNewRed"); }

  // --- Coins

  int getCoins() override { return Call<int>("getCoins"); }
  int getAmount() override { return Call<int>("getAmount"); }
  void getTaskReward() override { Call("getTaskReward"); }
  // Without a Java side every task counts as completed. Here the service decides from the code and
  // its parameter.
  bool newTaskCompleted(int code, int param) override {
    return Call<bool>("newTaskCompleted", code, param);
  }
  // The reward type is text here, unlike the numeric rewardType of the video requests, so the two
  // can't be exchanged.
  void getBehaviorReward(const std::string& rewardType, int coinsNumber) override {
    Call("getBehaviorReward", rewardType, coinsNumber);
  }
  void receiveAllYesterdayCoins() override { Call("receiveAllYesterdayCoins"); }
  int getYesterdayRewardCoins() override { return Call<int>("getYesterdayRewardCoins"); }
  int getTomorrowCoins() override { return Call<int>("getTomorrowCoins"); }
  int getTomorrowAmount() override { return Call<int>("getTomorrowAmount"); }
  int getCoinsBalloon() override { return Call<int>("getCoinsBalloon"); }
  int getAmountBalloon() override { return Call<int>("getAmountBalloon"); }
  // Asks for 64 bits, as the red packet getters do, while the coin getters above ask for an int.
  // The type named in the angle brackets has to suit what the Java method returns.
  std::int64_t getBoxNumber() override { return Call<std::int64_t>("getBoxNumber"); }

  // --- Red packets

  std::int64_t getRedPacketNumber() override { return Call<std::int64_t>("getRedPacketNumber"); }
  std::int64_t getRedPacketAmount() override { return Call<std::int64_t>("getRedPacketAmount"); }
  std::int64_t getNewUserRedPacket() override { return Call<std::int64_t>("getNewUserRedPacket"); }
  void getRedPacketReward() override { Call("getRedPacketReward"); }
  // Returns at once with no list. A listener made for this single request goes along with it to
  // take the answer, so nothing needs to be registered beforehand.
  void getRedPacketWithdrawalItems() override {
    Call("getRedPacketWithdrawalItems", std::make_shared<RedPacketWithdrawItemsListenerProxy>());
  }

  // --- Withdrawals

  void Wxtx(int amount, int type) override {
    // The listener goes last, after the values. txAll and txRandom use the same listener class, so
    // an answer to any of the three arrives through the same code, though each request has its own
    // object.
    Call("wxtx", amount, type, std::make_shared<WxTxBridgeListenerProxy>());
  }
  void txAll() override { Call("txAll", std::make_shared<WxTxBridgeListenerProxy>()); }
  void txRandom() override { Call("txRandom", std::make_shared<WxTxBridgeListenerProxy>()); }
  // Asks under a Java name unlike its own, as GetTxRecord does, and returns nothing: the state
  // can't be read straight after this call.
  void GetTxTaskState() override {
    Call("getTaskState4Kesti", std::make_shared<TxTaskBridgeListenerProxy>());
  }
  void GetTxRecord() override {
    Call("getTxRecord4Kesti", std::make_shared<TxRecordBridgeListenerProxy>());
  }
  int getMinTxAmount() override { return Call<int>("getMinTxAmount"); }
  // Replaces the fixed 3 that the base class gives, so callers mustn't build that number in.
  int getFirstTxVideoCount() override { return Call<int>("getFirstTxVideoCount"); }

  // --- Daily sign-in

  void getSignTask4Kesti() override { Call("getSignTask4Kesti"); }
  // Brings its own listener along. getSignTask4Kesti above passes none and returns nothing, so it
  // relies on the sign task listener that Init registers.
  void doSign() override { Call("doSign", std::make_shared<DoSignListenerProxy>()); }
  void getSignReward(int day) override { Call("getSignReward", day); }

  // --- Recommended apps

  std::string getApkInfo() override { return Call<std::string>("getApkInfo4Kesti"); }
  // Comes back as one string, just as the service wrote it. Any parsing is left to the caller.
  std::string getDLApksInfo() override { return Call<std::string>("getDLApksInfo4Kesti"); }
  void onDLApkClicked(const std::string& pkgName) override { Call("onDLApkClicked", pkgName); }
  void startTargetApk() override { Call("startTargetApk"); }
  int getInstallRewardState() override { return Call<int>("getInstallRewardState"); }
  void showDLDialog() override { Call("showDLDialog"); }

  // --- The service's settings

  int tof() override { return Call<int>("tof"); }
  int hbModel() override { return Call<int>("hbModel"); }
  // The Java method is named getIBU. The base class answers true, so the two platforms can differ
  // before the service has any say.
  bool isIBU() override { return Call<bool>("getIBU"); }
  bool isFake() override { return Call<bool>("isFake"); }
  bool isLow() override { return Call<bool>("isLow"); }
  int getYsdkSwitch() override { return Call<int>("getYsdkSwitch"); }
  std::string getQQ() override { return Call<std::string>("getQQ"); }
  std::string getChannel() override { return Call<std::string>("getChannel"); }
  std::string getGameConfig() override { return Call<std::string>("getGameConfig"); }
  std::string getRewardConfig() override { return Call<std::string>("getRewardConfig"); }

  // --- The service's own pages and lists

  void gotoCoinsMarket() override { Call("gotoCoinsMarket"); }
  void gotoCashPage() override { Call("gotoCashPage"); }
  bool is1000Available() override { return Call<bool>("is1000Available"); }
  void show1000Entrance() override { Call("show1000Entrance"); }
  // The page isn't returned. Init registers the questions listener, and must have run first for an
  // answer to have somewhere to go.
  void queryQuestions(int pageIndex) override { Call("queryQuestions", pageIndex); }
  // Works like queryQuestions, with the ranking listener from Init taking the place of a result.
  void getRanking(int pageSize) override { Call("getRanking", pageSize); }

  // --- The device and stored data

  std::string getIP() override { return Call<std::string>("getIP"); }
  std::string getBrand() override { return Call<std::string>("getBrand"); }
  std::string getDeviceID() override { return Call<std::string>("getDeviceID"); }
  // The number is the service's own and is passed on uninterpreted. The base class gives 0 without
  // unpacking anything, so a 0 alone doesn't show that files were written.
  int unZipFile(const std::string& filePath, const std::string& targetPath) override {
    return Call<int>("unZipFile", filePath, targetPath);
  }
  std::string getGameData() override { return Call<std::string>("getGameData"); }
  void pushGameData(const std::string& reportKey, const std::string& reportValue) override {
    Call("pushGameData", reportKey, reportValue);
  }

  // --- Sharing and reports

  void share(const std::string& url, int type) override { Call("share", url, type); }
  // The Java name speaks of an image, but what comes back is a string.
  std::string getZxingStr(int size) override { return Call<std::string>("getZxingImage", size); }
  void funReprt(const std::string& reportKey, const std::string& jsonStr) override {
    Call("funReprt", reportKey, jsonStr);
  }
  void onTargetClicked(const std::string& scene) override { Call("onTargetClicked", scene); }

  // --- Analytics

  void levelStart(const std::string& level) override { Report("levelStart", level); }
  void levelFail(const std::string& level) override { Report("levelFail", level); }
  void levelComplete(const std::string& level) override { Report("levelComplete", level); }
  // All three forms use one Java name, and the C++ type of the second argument picks the form:
  // customerEvent("a", 3) sends a number, while customerEvent("a", "3") sends text.
  void customerEvent(const std::string& key) override { Report("customerEvent", key); }
  void customerEvent(const std::string& key, int value) override {
    Report("customerEvent", key, value);
  }
  void customerEvent(const std::string& key, const std::string& pams) override {
    Report("customerEvent", key, pams);
  }
  // Takes the level as a number, while the three level events above take it as text.
  void setPlayerLevel(int level) override { Report("setPlayerLevel", level); }
};

}  // namespace BVO
