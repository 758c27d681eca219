// The red-bag manager: how the cash economy talks to the money and ads service. It decides the
// mode, plays the videos, withdraws, and turns the answers into events on the cash bus.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "sdk/ads/records.h"
#include "sdk/video/video_offer.h"

class Image;
class Text;

namespace RBSDKWrapper {

using DorvNative::Ads::ApkInfoData;
using DorvNative::Ads::ApkInfoListData;
using DorvNative::Ads::CoinsChangeData;
using DorvNative::Ads::TxRecordData;
using DorvNative::Ads::WithDrawJsonMissionData;

// The values of a tier's `itemType`.
inline constexpr int kTrueTier = 1, kFalseTier = 2;

// The values of a tier's `status`.
inline constexpr int kTierNotReached = 0, kTierAllowed = 1;

// What a red-bag video pays.
inline constexpr int kPaysRedPacket = 1, kPaysCoins = 2, kPaysBoth = 3;

class RBManager {
 public:
  enum class E_DensityType { PassLv, Gaming, OpenRB, PassLv_VideoAdPoint };

  // The true mode, in which balances and withdrawals belong to the service.
  bool isOpen = false;
  bool isOpenShare = false;
  // The player has withdrawn a yuan at once, so the QQ group may be shown.
  bool isShowQQ = false;
  bool isFullScreenAd = false;
  // A video has started since the first of the open popups opened.
  bool isNoShowBanner = false;
  bool openSeverWithdraw = false;
  // The withdrawal window is open.
  bool isTxPage = false;
  // The balance in fen when everything was last withdrawn.
  int txAllRecord = 0;
  // The last payment, and the notice that came with the last paid video.
  std::optional<CoinsChangeData> coinsChangeData;
  std::string rbVideoTips;
  // The app that the last paid video offers to install.
  std::optional<ApkInfoData> mApkInstallInfo;
  std::map<std::string, bool> mAdPlayStateRecord;
  // No rule reads these.
  static constexpr std::array rbChannels{"baidu", "douyin", "kuaishou", "toutiao", "gdt", "local"};
  ApkInfoListData apkInfoListData;
  float mMoney = 0;
  int tempAdType = 0;

  static RBManager& I() { return Global<RBManager>(); }
  // Only the first call does anything.
  void Init();

  // --- The mode and the service's settings

  // From the build flavour alone.
  void InitToF();
  // From the service's answer.
  void ToF();

  void RefreshIBUState();
  bool IsIBU() const;
  void set_IsIBU(bool isIBU) { mIsIBU_ = isIBU; }
  void RefreshWhitePlatformState();
  bool IsWhitePlatform() const { return mIsWhitePlatform_; }
  bool IsWhite() const { return false; }

  void RefreshDensityCfg();
  int GetDensityCfgByType(E_DensityType type) const;
  void AdDensityCfgDirty(E_DensityType type, int value, bool isTest = false);
  void AdDensityCurDirty(E_DensityType type, int value, bool isRelativeValue = true);
  bool isShowPassLvAd() const;
  bool isBiggerVideoAdPoint() const;

  // --- Videos. `inAdType` is the reason for one, an RBAdType. Every video is asked for by an
  // `offer`, so that a late answer to it finds out what became of it. The service answers one at a
  // time: a request made while another video is owed its answer fails as any video fails.

  // What one request asked for, captured with it: its answer is judged by this, not by whatever
  // has been asked for or decided since.
  struct VideoAsked {
    VideoOffer::Ticket ticket;  // Of no offer, for the answers that have none.
    std::string adType;
    // The mode that the request left.
    bool isTrueMode = false;
    bool isFullScreen = false;
    // Withdrawals' videos pay none, nor does "BuyProp".
    bool PaysRedPacket() const;
  };
  // The start or the success of a video, as it is announced.
  struct VideoAnswer {
    VideoAsked asked;
    // The showing of the offer that asked lasted until the answer came.
    bool isForOffer = false;
    // Each video's success is announced once, so a reward that checks this pays once for each.
    bool IsFor(const VideoOffer& offer) const { return isForOffer && asked.ticket.IsFrom(offer); }
  };

  // One for which the service itself pays nothing. Its answer pays only the showing that asked.
  void ShowVideo(std::string inAdType, const VideoOffer& offer, bool inIsFullScreenAd = false);
  // One that pays; a plain one in the false mode. What the service paid is always shown.
  void ShowRBVideo(std::string inAdType, const VideoOffer& offer, int adType = kPaysRedPacket,
                   bool isForce = false);
  void RequestRBVideo(const VideoAsked& asked, int adType = kPaysRedPacket, bool isForce = false);
  // Draws what a video should pay, by the service's weights.
  int GetAdType() const;
  // The outcome of that draw for a `share` from 0 to 1.
  static int AdTypeAt(const DorvNative::Ads::RewardRateConfig& weights, double share);
  // Registers the start of the video that `asked` is about to request.
  void AddVideoSuccessPlayCallbackOnce(const VideoAsked& asked);

  void ShowFullScreenVideoAd(std::string fullScreenAdType);
  bool IsTargetFullScreenAdType(std::string_view type) const { return mFullScreenAdType_ == type; }
  void ResetFullScreedVideoAd() { mFullScreenAdType_.clear(); }

  // These three ask about the reason for the latest video asked for.
  bool IsTargetAd(std::string_view type) const { return mAdType_ == type; }
  bool IsRBAd() const;
  bool IsFRBAd() const;

  // The video whose start or success is being announced on the cash bus. The closing of a
  // full-screen video and an install reward raise the same success event as answers to no request:
  // for them, as outside an announcement, this is the latest reason asked for, in the mode of now.
  VideoAnswer Answered() const;
  // For the red-bag controller of a new scene: announces again the success of a video that paid
  // while no controller was there to hear it, as on the sign-in screen.
  void AnnounceUnheard();

  void ResetAdPlayStateRecord(const std::string& type, bool state);
  bool IsAdPlayed(const std::string& type) const;
  bool isShowDoubleAdReward() const;
  bool GetDirectNum() const;

  // --- Other adverts

  // One that is not forced keeps to the controller's pause.
  Routine ShowCardAd(float dt = 1, bool isForce = false);
  void ShowBanner();
  void CloseBanner();
  void ShowHbNativeAd(int DP = 50);
  void CloseHbNativeAd();
  void SetupAds();

  // --- Balances

  int coins() const;
  // The same balance in fen, and in yuan.
  int money() const;
  float moneyWithdraw() const;
  int GetTomorrowCoins() const;
  int tomorrowCoins() const { return GetTomorrowCoins(); }
  float tomorrowMoney() const;
  int GetYesterdayRewardCoins() const;
  void ReceiveAllYesterdayCoins(std::function<void(const CoinsChangeData&)> callback);

  // Yuan, cut to whole fen. `format` is "f" and the number of decimals.
  static std::string SwitchCoinsToMoney(std::int64_t coins, std::string_view format = "f2");
  static std::string SwitchCentsToMoney(std::int64_t cents);

  // --- Withdrawals. An answer can outlive the scene, so a window's callback needs WhileAlive.

  // The records, then the tiers.
  void FristRequestWithdrawData(Action callback);
  void RequestTxRecord(Action callback);
  void RequestWithDrawTaskState(Action callback);

  // Empty until the first answer.
  const std::vector<TxRecordData>& GetTxRecordData() const;
  const std::vector<WithDrawJsonMissionData>& GetWithDrawListData() const;
  std::vector<WithDrawJsonMissionData> GetWithDrawListDataTrue() const;
  std::vector<WithDrawJsonMissionData> GetWithDrawListDataFalse() const;
  // In the false mode the server half offers the last false tier as an item of its own. Sets
  // FRBManager::isSpecial to whether there is one.
  void HandOverFalseTiers(bool isTrueMode);

  int GetMinimumWithdrawMoney() const;
  bool IsMinimumWithdrawMoney(int cents) const;
  bool IsWithdrawTargetMoney(int cents) const;
  int GetMinTxAmount() const;
  void CheckShowQQInfo();

  // A failure shows a toast and does not call back.
  void TxAll(Action callback);
  void WxWithDraw(Action callback, int moneyFen,
                  int type = DorvNative::Ads::WxWithDrawType::OnlyOnce);

  // --- The player

  void WxLogin(Action loginSucc, std::function<void(const std::string&)> loginFail);
  bool IsWeChatLogin() const;
  void set_IsWeChatLogin(bool isLoggedIn);
  Routine LoadWechatHead(Handle<Image> imgHeader, Vec2 size);
  std::string GetUserName() const;
  std::string GetUid() const;
  std::string GetQQ() const;
  bool IsNew() const;
  bool IsFake() const;

  int roleLv() const;
  void UserUpgrade(int lv);
  // Writes the bonus that so many days of play have earned. Either text may be null.
  static void SetContinuePlayAdd(int dayCur, Text* txtAddDesc = nullptr,
                                 Text* txtAddToday = nullptr);

  void ShareFriends();
  void ShareMoments();
  void RequestPermissions();
  void RequestCalendarPermission();

  // --- Recommended apps

  void AppInstallRewardCallback(const CoinsChangeData& data);
  const std::optional<ApkInfoData>& GetApkInfo() const { return mApkInstallInfo; }
  bool IsNeedInstallApk() const { return mApkInstallInfo.has_value(); }
  void ClearApkInfo() { mApkInstallInfo.reset(); }
  std::optional<ApkInfoListData> GetDLApkInfo() const;
  void StartTargetApk();
  // Text that holds no picture changes nothing.
  static void LoadBase64Img(Image& imgTarget, std::string_view base64, Vec2 size);

 private:
  using Densities = std::map<E_DensityType, int>;

  static Densities DefaultDensities();

  void OnReloginCallback(const std::string& errMsg);
  void OnLoginExitCallback();
  // After a video that pays no coins, or the gain window would show the previous video's coins
  // and tip again. It is forgotten whole, as on a fresh start.
  void ForgetLastGain();
  int ChooseAdType(int requested) const;
  // Raises `key` on the cash bus as that answer, or as one to no video.
  void Announce(const char* key, std::optional<VideoAnswer> answer = std::nullopt);
  void OnWithdrawn(bool succeeded, const std::string& msg, const Action& callback);

  bool mIsInit_ = false;
  bool mIsIBU_ = true;
  bool mIsWhitePlatform_ = false;
  int roleLv_ = 1;
  Densities adDensityCfg_ = DefaultDensities(), adDensityCfgTest_ = DefaultDensities();
  Densities adDensityCur_{
      {E_DensityType::PassLv, 0}, {E_DensityType::Gaming, 0}, {E_DensityType::OpenRB, 0}};
  DorvNative::Ads::RewardRateConfig rewardRateConfig_;
  std::string mAdType_, mFullScreenAdType_;
  // The video whose answer is being announced.
  std::optional<VideoAnswer> answering_;
  // A video's success that no red-bag controller heard.
  std::optional<VideoAnswer> unheard_;
  // The service keeps only the latest callback.
  std::vector<Action> recordWaiters_;
};

}  // namespace RBSDKWrapper

using RBSDKWrapper::RBManager;
