/*
 * Carries out the page's talks with the service: fetching the lists, playing videos and asking for
 * withdrawals. The fetched lists live in WeChatDataManager, shared by whoever reads them. Both
 * kinds of withdrawal end in one answer handler, which shows the outcome and then tells the
 * caller.
 */
#include "cash/page/page_steps.h"

#include "cash/common/money.h"
#include "cash/managers/rb_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "cash/page/ui_get_rp.h"
#include "cash/page/ui_tx_succes.h"
#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "framework/events/global_event.h"
#include "framework/saves/game_save.h"
#include "framework/tools/capped.h"
#include "sdk/video/rewarded_video.h"
#include "ui/windows/ui_manager.h"

using namespace DorvNative::Ads;

namespace page {
namespace {

constexpr int kCouponVideo = 1;

void LogCouponVideo(bool succeeded, const std::string& answer) {
  Log("SDK:播放提现券视频结果: {} {}", BoolText(succeeded), answer);
}

// Once the owner has gone the whole answer is dropped, popup and toast included. Otherwise `then`
// runs last, after the outcome is on screen, for a refusal as well as a payment.
ResultCallback WithdrawalAnswer(const Tracked& owner, int coins, Outcome then) {
  return WhileAlive(owner, [coins, then = std::move(then)](bool isPaid, const std::string& why) {
    Log("提现结果{}", BoolText(isPaid));
    if (isPaid) {
      UIManager::Instance().OpenWindow<UITXSucces>()->Init(coins);
      // The main screen shows the balance too, also when the page that asked is closed.
      GlobalEvent::Dispatcher(GlobalEvents::GetRealRpRefresh, false);
    } else {
      Toast(why);
    }
    then(isPaid);
  });
}

}  // namespace

// Gives the stored list itself, not a copy. The next fetch assigns over it, so a reference to a
// single tier must not be kept until then.
std::vector<Tier>& KeptTiers() { return WeChatDataManager::Instance().withDrawMissionData.datas; }

std::vector<Record>& KeptRecords() {
  return WeChatDataManager::Instance().txRecordmissionData.data;
}

void FetchTiersAndRecords(const Tracked& owner, Action then) {
  // Guards only the caller's step: the lists are replaced even when the owner has gone by the time
  // the answers arrive.
  const Action finish = WhileAlive(owner, std::move(then));
  Service().GetWithDrawTaskState([finish](bool, const WithDrawMissionData& tiers) {
    // The tiers are copied and held until the records arrive, so that both lists change together
    // and `then` never sees new tiers beside old records.
    Service().GetTxRecord([finish, tiers](const TxRecordMissionData& records) {
      for (const Tier& tier : tiers.datas) {
        if (tier.itemType == RBSDKWrapper::kFalseTier) Log("下发了假提现  itemType=2");
      }
      KeptTiers() = tiers.datas;
      KeptRecords() = records.data;
      finish();
    });
  });
}

void WatchCouponVideo(const Tracked& owner, const VideoOffer& offer, VideoReward reward) {
  // Shown also when the window that asked has gone, since the service has paid.
  const auto showReward = [](const CoinsChangeData& answer) {
    LogCouponVideo(true, json::Write(answer));
    // No owner guards this step, so the answer may come when there is no window manager left.
    if (UIManager::HasInstance()) UIManager::Instance().OpenWindow<UIGetRp>()->Init(answer);
  };
  WatchCoinVideo(owner, offer, kCouponVideo, kRedPacketQueuedText, showReward, std::move(reward),
                 [] { LogCouponVideo(false, ""); });
}

void CountCouponVideo() {
  // Saved at once, so the count does not wait for some later save.
  CountUp(GameSave::Data().RedPackgeAdNum);
  GameSave::Save();
}

void WatchWithdrawalVideo(const Tracked& owner, const VideoOffer& offer, Action withdraw) {
  if (Service().IsWithdrawing()) return withdraw();
  WatchVideo(owner, offer, kRedPacketQueuedText, {.react = std::move(withdraw)});
}

void WithdrawTier(const Tracked& owner, const Tier& tier, Outcome then) {
  // Multiplied in 64 bits, since a large tier could overflow an int, and then capped. The coins
  // are for the popup; the service is sent the tier's own amount in fen.
  const int coins = Capped(std::int64_t{tier.curMoney} * kCoinsPerFen);
  Service().WxWithDraw(WithdrawalAnswer(owner, coins, std::move(then)), tier.curMoney,
                       tier.itemType);
}

void WithdrawWholeBalance(const Tracked& owner, int coins, Outcome then) {
  Service().TxAll(WithdrawalAnswer(owner, coins, std::move(then)));
}

void Toast(const std::string& text) { GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, text); }

}  // namespace page
