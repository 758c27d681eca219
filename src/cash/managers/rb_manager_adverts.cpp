// The red-bag manager's videos and other adverts.
#include <algorithm>
#include <array>

#include "cash/common/cash_toast.h"
#include "cash/common/service.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "engine/core/error.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/capped.h"
#include "framework/tools/my_random.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"

namespace RBSDKWrapper {
namespace {

// The videos that pay no red packet.
constexpr std::array<std::string_view, 3> noRBAdTypeArr{
    RBAdType::RedBagWithdraw, RBAdType::FRedBagWithdraw, RBAdType::BuyProp};
// The videos that pay only the false red bag: there are none.
constexpr std::array<std::string_view, 0> fRBAdTypeArr{};

// ChooseAdType returns this when the test data is in use with both of its switches off; the reward
// draw never yields it.
constexpr int kPaysNothing = 0;

// A type counts as paying unless it is listed above, so a new advert type, or an empty one, pays
// by default.
bool PaysRedPacket(std::string_view adType) {
  return std::ranges::count(noRBAdTypeArr, adType) == 0;
}
// The outcomes of the reward draw, in the order of their thresholds.
constexpr std::array adTypeList{kPaysRedPacket, kPaysCoins, kPaysBoth};

void SetLoading(bool isLoading) { RBEventManager::Dispatcher(RBEvents::AdLoadingState, isLoading); }

void ReportFailure(const std::string& msg, const char* fallback) {
  SetLoading(false);
  RBEventManager::Dispatcher(RBEvents::AdRBFail);
  CashToast(msg.empty() ? fallback : msg);
}

void CountWatchedVideo() {
  FRBDataManager& record = FRBDataManager::I();
  record.set_adNum_special(AddCapped(record.adNum_special(), 1));
  FRBManager::I().CheckFRBDecrease();
}

}  // namespace

// The route for videos without a coin answer from the service: success here brings no
// CoinsChangeData. The members hold the latest request, while the callbacks work from their own
// copy in asked, so a later request cannot change what this video answers for.
void RBManager::ShowVideo(std::string inAdType, const VideoOffer& offer, bool inIsFullScreenAd) {
  isFullScreenAd = inIsFullScreenAd;
  ToF();
  mAdType_ = std::move(inAdType);
  SetLoading(true);
  FRBManagerServer::I().rewardState = E_FRBServerState::Ad;

  const VideoAsked asked{offer.Ask(), mAdType_, isOpen, inIsFullScreenAd};
  // RedBag alone reports through ADFRBSucc. The other types use ADRBSucc, the one key for which
  // Announce keeps an answer while there is no controller.
  const char* success = asked.adType == RBAdType::RedBag ? RBEvents::ADFRBSucc : RBEvents::ADRBSucc;
  // Registered before the video is asked for, so that its start cannot be missed.
  AddVideoSuccessPlayCallbackOnce(asked);
  Service().ShowVideoAd([this, success, asked](bool succeeded, const std::string& msg) {
    if (!succeeded) return ReportFailure(msg, "广告播放失败，请稍后重试~");
    // A full-screen video ends here: it is neither counted as watched nor announced as a success.
    if (asked.isFullScreen) return;
    // Watched to its end, whatever became of the offer that asked.
    CountWatchedVideo();
    // A ticket that cannot be redeemed stops the announcement, but the video above stays counted.
    if (!asked.ticket.Redeem()) return;
    // Clears the sum and tip of an earlier video first, or listeners could take them for this
    // one's gain.
    ForgetLastGain();
    Announce(success, VideoAnswer{asked, true});
  });
}

// While the event goes out, answering_ holds the answer, which is how listeners get it from
// Answered(). Without an answer, Answered() falls back on the members.
void RBManager::Announce(const char* key, std::optional<VideoAnswer> answer) {
  // The controller pays what the video was for, so one that answers between two scenes is kept
  // for the next.
  if (key == std::string_view(RBEvents::ADRBSucc) && answer && !RBSDKWrapper::RBCtrl::Find()) {
    // A copy, taken before the move below empties the parameter. There is one slot, so a later
    // unheard answer replaces an earlier one.
    unheard_ = answer;
  }
  // The former answer is put back afterwards, so announcements can nest: if a listener to A
  // announces B, Answered() gives B during that call and A again after it.
  const auto before = std::exchange(answering_, std::move(answer));
  AtBoundary([key] { RBEventManager::Dispatcher(key); });
  answering_ = before;
}

// The slot is emptied before announcing, because Announce fills it again if there is still no
// controller; clearing it afterwards would lose the answer.
void RBManager::AnnounceUnheard() {
  if (auto answer = std::exchange(unheard_, std::nullopt)) Announce(RBEvents::ADRBSucc, answer);
}

// Outside an announcement this describes the latest request and carries a default ticket, not that
// of any window.
RBManager::VideoAnswer RBManager::Answered() const {
  if (answering_) return *answering_;
  return {.asked = {.adType = mAdType_, .isTrueMode = isOpen, .isFullScreen = isFullScreenAd}};
}

bool RBManager::VideoAsked::PaysRedPacket() const { return RBSDKWrapper::PaysRedPacket(adType); }

void RBManager::ForgetLastGain() {
  coinsChangeData.reset();
  rbVideoTips.clear();
}

void RBManager::ShowRBVideo(std::string inAdType, const VideoOffer& offer, int adType,
                            bool isForce) {
  // Outside true mode this becomes an ordinary video, and adType and isForce have no effect.
  if (!isOpen) return ShowVideo(std::move(inAdType), offer, false);
  mAdType_ = std::move(inAdType);
  ToF();
  // The daily limit is checked before the loading state is raised, so a refusal has nothing to
  // lift.
  if (Service().IsBeyondMax()) return CashToast("今日红包已达上限，请明日再来");
  SetLoading(true);
  RequestRBVideo({offer.Ask(), mAdType_, isOpen}, adType, isForce);
}

void RBManager::RequestRBVideo(const VideoAsked& asked, int adType, bool isForce) {
  Log("*** RequestRBVideo ** adType = {}", isForce ? adType : ChooseAdType(adType));
  FRBManagerServer::I().rewardState = E_FRBServerState::Ad;

  // The service has paid, whatever became of the window that asked; only that window's own
  // showing acts on it.
  const auto answer = [this, asked](bool succeeded, const auto& inCoinChangeData,
                                    const std::string& msg) {
    if (!succeeded) return ReportFailure(msg, kCashQueuedText);
    // The tip and the coins are stored before the announcement, so its listeners can already read
    // them.
    rbVideoTips = msg;
    CountWatchedVideo();
    coinsChangeData = inCoinChangeData;
    // Unlike in ShowVideo, the event goes out even when the ticket fails; the answer then carries
    // false.
    Announce(RBEvents::ADRBSucc, VideoAnswer{asked, asked.ticket.Redeem()});
    // An earlier install offer is kept when the service has none now.
    if (auto offer = Service().GetApkInfo()) mApkInstallInfo = std::move(offer);
  };
  AddVideoSuccessPlayCallbackOnce(asked);
  // Whatever was chosen, the service is asked for both and decides itself.
  Service().ShowCoinVideoAd(kPaysBoth, answer);
}

// Test data overrides everything else: both switches on give both rewards, the true one alone
// gives coins, the false one alone leaves the request as it is. Otherwise the draw decides only
// when both this manager and the false server are open.
int RBManager::ChooseAdType(int requested) const {
  const FRBDataManager& record = FRBDataManager::I();
  if (record.isUseTestData()) {
    if (record.isOpenTrue()) return record.isOpenFalse() ? kPaysBoth : kPaysCoins;
    return record.isOpenFalse() ? requested : kPaysNothing;
  }
  if (!isOpen) return requested;
  return FRBManagerServer::I().isOpen ? GetAdType() : kPaysCoins;
}

int RBManager::GetAdType() const {
  return AdTypeAt(rewardRateConfig_, MyRandom::Range(0.0f, 1.0f));
}

// Picks by running totals, so the weights need not add up to 100. With red 20, coins 30 and hybrid
// 50 the thresholds are 20, 50 and 100; a share of 0.35 gives 35, which passes 20 but is below 50,
// so coins are paid.
int RBManager::AdTypeAt(const DorvNative::Ads::RewardRateConfig& weights, double share) {
  const double red = weights.red, coins = weights.coins;
  const double totalRewardRateConfig = red + coins + weights.hybrid;
  if (totalRewardRateConfig == 0) return adTypeList.back();
  if (totalRewardRateConfig < 0) return adTypeList.front();
  const std::array rewardRateList{red, red + coins, totalRewardRateConfig};
  for (size_t i = 0; i < adTypeList.size(); ++i) {
    // The strict comparison keeps a reward of zero weight from being drawn: with red 0, a share of
    // 0 moves on to the next threshold.
    if (share * totalRewardRateConfig < rewardRateList[i]) return adTypeList[i];
  }
  // Reached when the share is exactly 1, as the product then equals the last threshold.
  return adTypeList.back();
}

void RBManager::AddVideoSuccessPlayCallbackOnce(const VideoAsked& asked) {
  Service().AddVideoSuccessPlayCallbackOnce([this, asked] {
    rbVideoTips.clear();
    isNoShowBanner = true;
    SetLoading(false);
    // The ticket is only looked at here, since redeeming it belongs to the success that comes
    // later.
    Announce(RBEvents::ADRB_PlayStart, VideoAnswer{asked, asked.ticket.IsCurrent()});
  });
}

void RBManager::ShowFullScreenVideoAd(std::string fullScreenAdType) {
  mFullScreenAdType_ = std::move(fullScreenAdType);
  Service().ShowFullScreenVideoAd();
}

bool RBManager::IsRBAd() const { return PaysRedPacket(mAdType_); }

bool RBManager::IsFRBAd() const { return std::ranges::count(fRBAdTypeArr, mAdType_) > 0; }

void RBManager::ResetAdPlayStateRecord(const std::string& type, bool state) {
  mAdPlayStateRecord[type] = state;
}

// A type that was never recorded counts as not played; the first test keeps at() from throwing for
// it.
bool RBManager::IsAdPlayed(const std::string& type) const {
  return mAdPlayStateRecord.contains(type) && mAdPlayStateRecord.at(type);
}

bool RBManager::isShowDoubleAdReward() const {
  const int left = Service().GetContinueNum();
  Log("ContinueNum_____{}", left);
  return left > 0;
}

bool RBManager::GetDirectNum() const {
  const int left = Service().GetDirectNum();
  Log("DirectNum_____{}", left);
  return left > 0;
}

Routine RBManager::ShowCardAd(float dt, bool isForce) {
  co_await Seconds(dt);
  // The flag is read after the wait and used up by the first routine that gets here, so several
  // waiting ones show one card between them. A forced call leaves the flag as it is.
  if (isForce || std::exchange(RBCtrl::I().isCardAdEnable, false)) {
    Service().ShowCardAd(DorvNative::Ads::RedpacketCardAdType::Other);
  }
}

void RBManager::ShowBanner() { Service().ShowBanner(); }
void RBManager::CloseBanner() { Service().CloseBanner(); }
void RBManager::ShowHbNativeAd(int DP) { Service().ShowHbNativeAd(DP); }
void RBManager::CloseHbNativeAd() { Service().CloseHbNativeAd(); }
void RBManager::SetupAds() { Service().SetupAds(); }

}  // namespace RBSDKWrapper
