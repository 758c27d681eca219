// Every request that the money and ads service takes, and the choice of who carries them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace BVO {

// The bodies are what a machine with no Java side answers.
class IBvoRewardBridge {
 public:
  virtual ~IBvoRewardBridge() = default;

  // --- Starting

  virtual void Init() {}
  virtual void LoadAds() {}
  virtual void requestPermissions() {}
  virtual void requestCalendarPermission() {}

  // --- The account

  virtual void Login() {}
  virtual std::string GetUid() { return ""; }
  virtual int getUserLevel() { return 0; }
  virtual bool isNew() { return false; }
  virtual int getVDLevel() { return 0; }
  virtual std::string getTk() { return ""; }
  virtual std::string getTokenGroup() { return ""; }
  virtual void resetUserData() {}

  // --- Videos

  virtual void PlayVideoAd(int /*rewardType*/, int /*entranceType*/) {}
  virtual void PlayVideoAd(int /*rewardType*/) {}
  virtual void getReward(int /*rewardType*/, int /*entranceType*/,
                         const std::string& /*caseType*/) {}
  virtual void CompleteVideo() {}
  virtual void showFullScreenVideoAd() {}
  virtual bool isBeyondMax() { return false; }
  virtual int getFrozenTime() { return 0; }
  virtual int getContinueNum() { return 0; }
  virtual int getDirectNum() { return 0; }
  virtual double getLastVideoAdEcpm() { return 0; }
  virtual std::string getCurSspType() { return ""; }

  // --- Other adverts

  virtual void showBanner() {}
  virtual void closeBanner() {}
  virtual bool showHbNativeAd(int /*centerMargin*/) { return false; }
  virtual void CloseHbNativeAd() {}
  virtual void ShowLevelNativeAd() {}
  virtual void CloseLevelNativeAd() {}
  virtual void ShowCardAd(int /*type*/) {}
  virtual void LoadSplash() {}
  virtual void ShowSplash() {}
  virtual void chooseAdPlatform(const std::string& /*platfrom*/) {}

  // --- Money

  virtual double GetTotal() { return 0; }
  virtual bool IsHbAvailable() { return false; }
  virtual bool isFreeAvailable() { return true; }
  virtual void GetHb(bool /*fromVideo*/) {}
  virtual void HbClose() {}
  virtual void showNewRed() {}

  // --- Coins

  virtual int getCoins() { return 0; }
  virtual int getAmount() { return 0; }
  virtual void getTaskReward() {}
  virtual bool newTaskCompleted(int /*code*/, int /*param*/) { return true; }
  virtual void getBehaviorReward(const std::string& /*rewardType*/, int /*coinsNumber*/) {}
  virtual void receiveAllYesterdayCoins() {}
  virtual int getYesterdayRewardCoins() { return 0; }
  virtual int getTomorrowCoins() { return 0; }
  virtual int getTomorrowAmount() { return 0; }
  virtual int getCoinsBalloon() { return 0; }
  virtual int getAmountBalloon() { return 0; }
  virtual std::int64_t getBoxNumber() { return 0; }

  // --- Red packets

  virtual std::int64_t getRedPacketNumber() { return 0; }
  virtual std::int64_t getRedPacketAmount() { return 0; }
  virtual std::int64_t getNewUserRedPacket() { return 0; }
  virtual void getRedPacketReward() {}
  virtual void getRedPacketWithdrawalItems() {}

  // --- Withdrawals

  virtual void Wxtx(int /*amount*/, int /*type*/) {}
  virtual void txAll() {}
  virtual void txRandom() {}
  virtual void GetTxTaskState() {}
  virtual void GetTxRecord() {}
  virtual int getMinTxAmount() { return 0; }
  virtual int getFirstTxVideoCount() { return 3; }

  // --- Daily sign-in

  virtual void getSignTask4Kesti() {}
  virtual void doSign() {}
  virtual void getSignReward(int /*day*/) {}

  // --- Recommended apps

  virtual std::string getApkInfo() { return ""; }
  virtual std::string getDLApksInfo() { return ""; }
  virtual void onDLApkClicked(const std::string& /*pkgName*/) {}
  virtual void startTargetApk() {}
  virtual int getInstallRewardState() { return 0; }
  virtual void showDLDialog() {}

  // --- The service's settings

  virtual int tof() { return 1; }
  virtual int hbModel() { return 0; }
  virtual bool isIBU() { return true; }
  virtual bool isFake() { return false; }
  virtual bool isLow() { return false; }
  virtual int getYsdkSwitch() { return 0; }
  virtual std::string getQQ() { return ""; }
  virtual std::string getChannel() { return ""; }
  virtual std::string getGameConfig() { return ""; }
  virtual std::string getRewardConfig() { return ""; }

  // --- The service's own pages and lists

  virtual void gotoCoinsMarket() {}
  virtual void gotoCashPage() {}
  virtual bool is1000Available() { return false; }
  virtual void show1000Entrance() {}
  virtual void queryQuestions(int /*pageIndex*/) {}
  virtual void getRanking(int /*pageSize*/) {}

  // --- The device and stored data

  virtual std::string getIP() { return ""; }
  virtual std::string getBrand() { return ""; }
  virtual std::string getDeviceID() { return ""; }
  virtual int unZipFile(const std::string& /*filePath*/, const std::string& /*targetPath*/) {
    return 0;
  }
  virtual std::string getGameData() { return ""; }
  virtual void pushGameData(const std::string& /*reportKey*/, const std::string& /*reportValue*/) {}

  // --- Sharing and reports

  virtual void share(const std::string& /*url*/, int /*type*/) {}
  virtual std::string getZxingStr(int /*size*/) { return ""; }
  virtual void funReprt(const std::string& /*reportKey*/, const std::string& /*jsonStr*/) {}
  virtual void onTargetClicked(const std::string& /*scene*/) {}

  // --- Analytics

  virtual void levelStart(const std::string& /*level*/) {}
  virtual void levelFail(const std::string& /*level*/) {}
  virtual void levelComplete(const std::string& /*level*/) {}
  virtual void customerEvent(const std::string& /*key*/) {}
  virtual void customerEvent(const std::string& /*key*/, int /*value*/) {}
  virtual void customerEvent(const std::string& /*key*/, const std::string& /*pams*/) {}
  virtual void setPlayerLevel(int /*level*/) {}
};

// The bridge to nowhere, which lets the game run without the service.
class BvoRewardBridge : public IBvoRewardBridge {
 public:
  // Chosen on first use, by the device's platform.
  static IBvoRewardBridge& Instance();

  void completeSignIn() {}
};

// Progress towards a big red packet.
struct BigHbTask {
  BigHbTask(std::string taskMsg, int cur, int total)
      : mTaskMsg(std::move(taskMsg)), mCur(cur), mTotal(total) {}

  const std::string& getTaskMsg() const { return mTaskMsg; }
  int getCur() const { return mCur; }
  int getTotal() const { return mTotal; }

  std::string mTaskMsg;
  int mCur;
  int mTotal;
};

}  // namespace BVO
