/*
 * Answers the game's questions about balances and pays out coins, red packets, sign-in rewards and
 * app installs. Getters read the ledger at the moment of the call. Payments are put off through
 * the phone, change the ledger inside account_.Change and then tell a listener through one of the
 * Announce methods. That order has to stay, since the announcements read the new balances back
 * from the ledger.
 */
#include <algorithm>

#include "simulator/service/money_service.h"

namespace simulator {
namespace {

// The game passes these numbers to newTaskCompleted, so they cannot be renumbered on this side
// alone.
enum TaskCode { kWatchVideos = 1, kReachLevel = 2, kLogInOnDays = 3 };
enum InstallState { kNothingToInstall = -1, kWaitingForInstall = 0 };

// A yuan is 100 fen, so 250 * kCoinsPerFen coins give 2.5. The 100.0 keeps the fraction that a
// whole division would cut off.
double Yuan(int coins) { return coins / (100.0 * kCoinsPerFen); }

// Reaching the goal exactly is enough. A code outside the three is never done.
bool IsTaskDone(const Ledger& ledger, int code, int goal) {
  return (code == kWatchVideos && ledger.videos >= goal) ||
         (code == kReachLevel && ledger.level >= goal) ||
         (code == kLogInOnDays && ledger.loginDays >= goal);
}

}  // namespace

void MoneyService::DefineBalances() {
  Define("getCoins", [this] { return ledger().coins.balance; });
  Define("getAmount", [this] { return ledger().coins.Fen(); });
  Define("getRedPacketNumber", [this] { return std::int64_t{ledger().redPackets.balance}; });
  Define("getRedPacketAmount", [this] { return std::int64_t{ledger().redPackets.Fen()}; });
  Define("getTotalMoney", [this] { return Yuan(ledger().redPackets.balance); });
  // The game takes this off the total that it shows, which must not turn negative.
  Define("getNewUserRedPacket", [this]() -> std::int64_t {
    // With a welcome packet of 300 and a balance of 120 this gives 120, and the game's total comes
    // to 0. A player who is not new gets 0.
    return account_.IsNew() ? std::min(ledger().welcomePacket, ledger().redPackets.balance) : 0;
  });
  Define("getYesterdayRewardCoins", [this] { return ledger().yesterdayCoins; });
  Define("getTomorrowCoins", [this] { return ledger().tomorrowCoins; });
  Define("getTomorrowAmount", [this] { return ledger().tomorrowCoins / kCoinsPerFen; });
  // The most that a floating offer's video, or a box, can hold.
  Define("getCoinsBalloon", [this] { return rules_.video.coins.max; });
  Define("getAmountBalloon", [this] { return rules_.video.coins.max / kCoinsPerFen; });
  Define("getBoxNumber", [this] { return std::int64_t{rules_.packet.max}; });
}

void MoneyService::DefineRewards() {
  // This and getHb pay through the same PayPacket and differ in who is told: the packet listener
  // here, the money listener there, with sums in yuan.
  Define("getRedPacketReward", [this] { phone_.Later([this] { AnnouncePackets(PayPacket()); }); });
  Define("getHb", [this](bool fromVideo) {
    phone_.Later([this, fromVideo] { AnnounceMoney(PayPacket(), fromVideo); });
  });
  Define("isFreeAvailable", [this] { return ledger().redPackets.balance < kLargestBalance; });
  Define("receiveAllYesterdayCoins",
         [this] { PayCoinsLater(Cause::kYesterday, CollectYesterday); });
  // Only judges the task. Nothing is marked as done or paid, so the same question can be asked
  // again.
  Define("newTaskCompleted",
         [this](int code, int goal) { return IsTaskDone(ledger(), code, goal); });
  Define("getTaskReward", [this] {
    PayCoinsLater(Cause::kTask,
                  [this](Ledger& ledger) { return Earn(ledger.coins, rules_.taskCoins); });
  });
  // The caller names the sum, so it is held to what a task pays.
  Define("getBehaviorReward", [this](std::string /*behavior*/, int coins) {
    PayCoinsLater(Cause::kBehavior, [this, coins](Ledger& ledger) {
      // With taskCoins at 200, a request for 500 earns 200 and one for 50 earns 50.
      return Earn(ledger.coins, std::min(coins, rules_.taskCoins));
    });
  });
}

void MoneyService::DefineSignIn() {
  Define("getSignTask4Kesti", [this] { phone_.Later([this] { AnnounceSignTasks(); }); });
  Define("doSign", [this](java::Ref listener) {
    phone_.Later([this, listener] {
      const bool done = account_.Change([&](Ledger& ledger) { return ClockIn(ledger, rules_); });
      // The caller's listener hears of a refusal too; the sign tasks are sent again only when the
      // clock-in has changed them.
      courier_.Tell(listener, "onResult", done);
      if (done) AnnounceSignTasks();
    });
  });
  Define("getSignReward", [this](int days) {
    phone_.Later([this, days] {
      const int paid =
          account_.Change([&](Ledger& ledger) { return TakeSignReward(ledger, rules_, days); });
      // Announced with its sum, it would open the game's window for a merge's packet.
      if (paid > 0) AnnouncePackets(0);
      // Sent whether or not anything was paid, so that a refused request also gets an answer.
      AnnounceSignTasks();
    });
  });
}

void MoneyService::DefineApps() {
  Define("getDLApksInfo4Kesti", [this] { return replies::Apps(ledger(), rules_); });
  Define("getApkInfo4Kesti", [this] { return replies::AppOffer(ledger(), rules_); });
  Define("getInstallRewardState", [this]() -> int {
    return ledger().downloadedApp.empty() ? kNothingToInstall : kWaitingForInstall;
  });
  Define("onDLApkClicked", [this](std::string package) { InstallLater(package); });
  Define("startTargetApk", [this] { InstallLater(ledger().downloadedApp); });
}

// Both arguments are copied because they are used after this call has returned. The change is made
// while the gain is being built, hence before AnnounceCoins reads the ledger. A sum of 0 is
// announced as well.
void MoneyService::PayCoinsLater(Cause cause, std::function<int(Ledger&)> earn) {
  phone_.Later([=, this] { AnnounceCoins(cause, {.coins = account_.Change(earn)}); });
}

// Draws and books the packet but tells nobody; the caller has to announce the sum returned.
int MoneyService::PayPacket() {
  return account_.Change(
      [&](Ledger& ledger) { return EarnPacket(ledger, rules_, account_.Dice()); });
}

void MoneyService::InstallLater(const std::string& package) {
  // The package name is captured by value, since the caller's string may be gone, or the ledger's
  // changed, when the install falls due.
  phone_.timeline.After(rules_.installSeconds, [this, package] {
    const int paid =
        account_.Change([&](Ledger& ledger) { return InstallApp(ledger, rules_, package); });
    // An install that earns nothing ends without a word to the observer or the game.
    if (paid <= 0) return;
    // Takes its number from the counter that videos use: after video 7 an install is 8, and the
    // next video is 9.
    TellVideoNews({.video = ++videosAsked_,
                   .step = VideoNews::Step::kAppInstalled,
                   .isRewarded = false,
                   .coins = paid});
    AnnounceCoins(Cause::kInstall, {.coins = paid});
  });
}

void MoneyService::AnnounceCoins(Cause cause, Gain gain) {
  courier_.Tell(listeners_.coins, "onCoinsChange",
                replies::CoinChange(ledger(), rules_, cause, gain));
}

void MoneyService::AnnouncePackets(int coins) {
  courier_.Tell(listeners_.packets, "onRedPacketChange", replies::PacketChange(ledger(), coins));
}

void MoneyService::AnnounceMoney(int coins, bool fromVideo) {
  courier_.Tell(listeners_.money, "onMoneyChanged", Yuan(coins), Yuan(ledger().redPackets.balance),
                fromVideo);
}

void MoneyService::AnnounceSignTasks() {
  const Ledger& now = ledger();
  // Counts the tiers that could be taken now. The day's videos are capped for display: 8 watched
  // with 5 required are sent as 5 of 5.
  const auto ready = std::ranges::count_if(
      rules_.signTiers, [&](const SignTier& tier) { return MayTake(now, tier); });
  courier_.Tell(listeners_.signTasks, "onCallback", rules_.videosToClockIn,
                std::min(now.today.videos, rules_.videosToClockIn), static_cast<int>(ready),
                now.today.clockedIn, replies::SignTiers(now, rules_));
}

}  // namespace simulator
