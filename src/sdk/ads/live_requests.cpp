// The live ad manager's requests. An answer never runs before the next frame, so it finds the
// callback in place whether that is stored before the Java call or after it.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "sdk/ads/answer_text.h"
#include "sdk/ads/live_ad_manager.h"
#include "sdk/bridge/loom.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"

namespace DorvNative::Ads {
namespace {

constexpr int kPlainVideoReward = 0;
constexpr int kMoneyVideoReward = 1;
constexpr int kQrCodeSize = 300;
constexpr char kVideoRefused[] = "视频请求被拒绝: 上一个视频尚未回应";
constexpr char kWithdrawalRefused[] = "提现请求被拒绝: 上一个提现尚未回应";

// Where in the game a video was asked for.
enum Entrance { kAnywhere = 0, kDoubledRedBag = 1, kWithdrawWindow = 2 };

// The withdrawal window is tested first, so it wins if both types are set. With neither set the
// result is 0.
Entrance CurrentEntrance() {
  const AdTypeQuery& adType = AdTypeQuery::Instance();
  if (adType.Is(RBAdType::WithDraw_AdGain)) return kWithdrawWindow;
  return adType.Is(RBEvents::RedBagGain_Double) ? kDoubledRedBag : kAnywhere;
}

void LogRequest(std::string_view operation) { Log("调用服务接口: {}", operation); }

// Takes the query as a function pointer and deduces the result type from it, so one helper serves
// both the int and the 64-bit queries.
template <class Value>
Value LoggedQuery(std::string_view operation, Value (*query)(), std::string_view suffix = "") {
  LogRequest(operation);
  const Value value = query();
  Log("{}{} value = {}", operation, suffix, value);
  return value;
}

}  // namespace

// Callers get the live manager through the interface alone, as the popup swaps do.
IRPAdManager& RPAdManagerWrapper::Instance() { return BVOGetHBManager::Instance(); }

void BVOGetHBManager::Init(bool /*allowWechatLogin*/) {
  // The flag is set before any work, so a second call neither restarts the service nor moves the
  // start of the play time.
  if (std::exchange(hasInited, true)) return;
  // Play time counts from here. Left at zero, it would count only from the first check.
  playTime_.startTimeStamp = GetTimeStamp();
  BVO::Loom::StartUp();
  BvoHB::Init();

  // The slots can be filled after the service has started because answers wait for the next frame,
  // so none finds its slot empty.
  BVO::AnswerSlots& slots = BvoHB::Slots();
  HearAccount(slots);
  HearVideos(slots);
  HearBalances(slots);
  HearWithdrawals(slots);
  HearSignIn(slots);
}

// --- The account

void BVOGetHBManager::WxLogin(LoginCallback action) {
  // A new login replaces the callback of the one before, and success and failure both go to the
  // latest.
  BvoHB::WxLogin();
  onWxLoginCallBack = std::move(action);
}

void BVOGetHBManager::AddLoginExitCallBack(Action callback) {
  Log("绑定登出回调 AddLoginExitCallBack");
  onLoginExitCallBack = std::move(callback);
}

void BVOGetHBManager::AddReloginCallBack(AnswerCallback<std::string> errorMsg) {
  Log("绑定重新登录回调 AddReloginCallBack");
  onReloginCallBack = std::move(errorMsg);
}

int BVOGetHBManager::GetUserLevel() { return LoggedQuery("GetUserLevel", BvoHB::GetUserLevel); }

// True when the rounded hours differ from those of the last check: 40 minutes give 1 and true, and
// a check at 50 minutes gives 1 again and false. With the switch off, the hours are 0 and the last
// count stays as it was.
bool BVOGetHBManager::CheckAntiAddiction(int& hasPlayTimeHour) {
  hasPlayTimeHour = 0;
  return GetYSdkSwitch() && playTime_.Check(hasPlayTimeHour);
}

// --- Adverts

// The game's own time, capped per frame as the overlay counts it, so that a host suspended for
// minutes gives up nothing.
double BVOGetHBManager::OwedNow() { return GameTime(); }

// Tells a refused caller through the main-thread queue, so its callback does not run inside its
// own request. The failure values are captured by copy because the closure outlives this call, and
// it holds no pointer to the manager.
template <class Callback, class... Args>
void BVOGetHBManager::Refuse(std::string_view why, Callback callback, const Args&... failure) {
  Log("{}", why);
  if (!callback) return;
  BVO::Loom::QueueOnMainThread(
      [callback = std::move(callback), failure...] { callback(false, failure...); });
}

void BVOGetHBManager::ShowVideoAd(ResultCallback callback) {
  // The callback is passed as a copy. Moving it here would leave nothing for Refuse to call, since
  // a refused request does not keep its callback. With a video asked for at 10 seconds and never
  // answered, a request at 200 is refused, and one at 310 is accepted because the full 300 seconds
  // have passed.
  if (!video_.AskPlain(callback, OwedNow())) {
    return Refuse(kVideoRefused, std::move(callback), kVideoNotReadyText);
  }
  BvoHB::PlayVideoAd(kPlainVideoReward);
}

void BVOGetHBManager::ShowCoinVideoAd(int adType, CoinVideoCallback callback) {
  if (!video_.AskCoins(callback, OwedNow())) {
    return Refuse(kVideoRefused, std::move(callback), std::nullopt, kVideoNotReadyText);
  }
  Log("是否到达最大视频次数{}", BoolText(IsBeyondMax()));
  // The entrance is read at the moment of the request and sent along with the advert type; a
  // doubled red bag, for example, sends 1.
  BvoHB::PlayVideoAd(adType, CurrentEntrance());
}

void BVOGetHBManager::ShowMoneyVideoAd(MoneyCallback callback) {
  if (!video_.AskMoney(callback, OwedNow())) {
    // A money callback takes no message, so the refusal carries only the missing amount.
    return Refuse(kVideoRefused, std::move(callback), std::nullopt);
  }
  BvoHB::GetReward(kMoneyVideoReward, kAnywhere, "first");
}

void BVOGetHBManager::ShowFullScreenVideoAd() {
  // A full-screen video has no callback and is not recorded in video_, so it never blocks a
  // rewarded one. It only gives way while one is owed an answer.
  if (video_.IsOwed(OwedNow())) return Log("全屏视频跳过: 一个奖励视频尚未回应");
  BvoHB::ShowFullScreenVideoAd();
}

void BVOGetHBManager::ShowHbNativeAd(int dp) {
  Log("ShowHbNativeAd");
  BvoHB::ShowHbNativeAd(dp);
}

void BVOGetHBManager::CloseHbNativeAd() {
  Log("CloseHbNativeAd");
  BvoHB::CloseHbNativeAd();
}

// --- Money, coins and red packets

void BVOGetHBManager::GetRedpacket(MoneyCallback callback) {
  // Answered by the first change of money that does not come from a video. Only the latest
  // callback is kept, so a second request before the answer replaces the first one's.
  onGetRedpacket = std::move(callback);
  BvoHB::GetHb(false);
}

void BVOGetHBManager::GetTaskReward(int /*taskCode*/, int /*param*/, bool /*isDouble*/,
                                    CoinsChangedDelegate onCoinsChange) {
  // The answer is a change of coins with cause 0, which uses up this callback.
  onTaskRewardCallback = std::move(onCoinsChange);
  BvoHB::GetTaskReward();
}

void BVOGetHBManager::ReceiveAllYesterdayCoins(CoinsCallback callback) {
  // Waits for a change of coins with cause 4.
  onReceiveAllYesterdayCallback = std::move(callback);
  BvoHB::ReceiveAllYesterdayCoins();
}

std::int64_t BVOGetHBManager::GetRedPacketNumber() {
  return LoggedQuery("GetRedPacketNumber", BvoHB::GetRedPacketNumber);
}

std::int64_t BVOGetHBManager::GetRedPacketAmount() {
  return LoggedQuery("GetRedPacketAmount", BvoHB::GetRedPacketAmount);
}

std::int64_t BVOGetHBManager::GetNewUserRedPacket() {
  // The suffix goes between the name and the value, so a result of 5 is logged as
  // "GetNewUserRedPacket: value = 5".
  return LoggedQuery("GetNewUserRedPacket", BvoHB::GetNewUserRedPacket, ":");
}

void BVOGetHBManager::GetRedPacketReward() {
  LogRequest("GetRedPacketReward");
  BvoHB::GetRedPacketReward();
}

// Takes no callback: the tiers arrive later through their slot and go to the standing listener.
void BVOGetHBManager::GetRedPacketWithdrawalItems() {
  LogRequest("GetRedPacketWithdrawalItems");
  BvoHB::GetRedPacketWithdrawalItems();
}

// --- Withdrawals

void BVOGetHBManager::WxWithDraw(ResultCallback callback, int moneyFen, int type) {
  // Both ways to withdraw share this one slot, since an answer does not say which it belongs to.
  // While either is owed an answer, the other is refused too. The amount is in fen, so 100 asks
  // for 1 yuan.
  if (!withdrawal_.Ask(callback, OwedNow())) {
    return Refuse(kWithdrawalRefused, std::move(callback), kWithdrawalQueuedText);
  }
  BvoHB::WxTx(moneyFen, type);
}

void BVOGetHBManager::TxAll(ResultCallback callback) {
  if (!withdrawal_.Ask(callback, OwedNow())) {
    return Refuse(kWithdrawalRefused, std::move(callback), kWithdrawalQueuedText);
  }
  BvoHB::TxAll();
}

void BVOGetHBManager::GetWithDrawTaskState(TiersCallback callback) {
  BvoHB::GetTxTaskState();
  // Stays in place after the answer, so each later list of tiers reaches it until another request
  // replaces it.
  onWdTaskStateCallBack = std::move(callback);
}

void BVOGetHBManager::GetTxRecord(AnswerCallback<TxRecordMissionData> callback) {
  onTxRecordCallback = std::move(callback);
  BvoHB::GetTxRecord();
}

// --- Daily sign-in

void BVOGetHBManager::GetSignTask4Kesti() {
  LogRequest("GetSignTask4Kesti");
  BvoHB::GetSignTask4Kesti();
}

void BVOGetHBManager::DoSign() {
  LogRequest("DoSign");
  BvoHB::DoSign();
}

void BVOGetHBManager::GetSignReward(int day) {
  LogRequest("GetSignReward");
  BvoHB::GetSignReward(day);
}

// --- Apps, settings and reports

std::optional<ApkInfoListData> BVOGetHBManager::GetDLApkInfo() {
  const std::string apps = BvoHB::GetDLApksInfo();
  // Emptiness is tested on the raw list, because the framed text also holds the key.
  if (apps.empty()) return std::nullopt;
  const std::string text = Framed("data", apps);
  Log("----------GetDLApksInfo{}", text);
  return ReadAnswer<ApkInfoListData>(text);
}

void BVOGetHBManager::ShowDLDialog() {
  LogRequest("ShowDLDialog");
  BvoHB::ShowDLDialog();
}

std::optional<RewardRateConfig> BVOGetHBManager::GetRewardConfig() {
  const std::string text = BvoHB::GetRewardConfig();
  Log("服务器返回数据：GetRewardConfig = {}", text);
  // The caller gets nothing both for an empty answer and for one that cannot be read, and has to
  // supply its own weights then.
  if (text.empty()) return std::nullopt;
  return ReadAnswer<RewardRateConfig>(text);
}

std::string BVOGetHBManager::GetZxingStr() {
  std::string image = BvoHB::GetZxingStr(kQrCodeSize);
  Log("调用服务接口: GetZxingStr{}", image);
  return image;
}

void BVOGetHBManager::OnTargetClicked(const std::string& scene) {
  // The screen height goes only to the log; the service is told just the scene.
  Log("调用服务接口: OnTargetClicked+ scene+{}{}", scene, static_cast<int>(ScreenSize().y));
  BvoHB::OnTargetClicked(scene);
}

}  // namespace DorvNative::Ads
