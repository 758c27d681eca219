/*
 * Applies the rules to a ledger in memory and leaves saving to the caller. Whatever the player
 * gains passes through Earn, which caps the balance and returns the amount booked, so the results
 * tell what was really paid, not what was drawn. WatchVideo moves the counters on which levels,
 * app offers, daily limits and clocking in depend.
 */
#include "simulator/ledger/earning.h"

#include <algorithm>
#include <utility>

#include "engine/platform/random.h"

namespace simulator {
namespace {

constexpr Span kUids{10'000'000, 99'999'999};

// The + 1 lets span.max itself be drawn, as Range leaves out its upper end.
int Draw(Span span, Random& random) { return random.Range(span.min, span.max + 1); }

bool IsTimeForAppOffer(const Ledger& ledger, const Rules& rules) {
  // With perAppOffer at 5 this holds after videos 5, 10 and so on, and also at 0. The rule must
  // not be zero.
  return ledger.videos % rules.video.perAppOffer == 0;
}

void DownloadNextApp(Ledger& ledger, const Rules& rules) {
  const auto app = std::ranges::find_if_not(
      rules.apps, [&](const App& candidate) { return IsInstalled(ledger, candidate.package); });
  // When every app is installed, the earlier value stays.
  if (app != rules.apps.end()) ledger.downloadedApp = app->package;
}

}  // namespace

int Earn(Purse& purse, int coins) {
  // Compares with the room left instead of adding first, which could overflow. At a balance of
  // 1,999,999,950, a gain of 80 books 50. A negative gain, or a balance already above the limit,
  // books 0.
  coins = std::max(0, std::min(coins, kLargestBalance - purse.balance));
  purse.balance += coins;
  purse.earned += coins;
  return coins;
}

void SetBalance(Purse& purse, int coins) {
  // Must precede the assignment, as it needs the old balance. Going from 500 to 200 books -300, so
  // the purse still adds up.
  purse.adjusted += coins - purse.balance;
  purse.balance = coins;
}

Ledger OpenLedger(const Rules& rules, int day, Random& random) {
  Ledger ledger;
  ledger.uid = std::to_string(Draw(kUids, random));
  ledger.today.day = day;
  ledger.loginDays = 1;
  GrantWelcomePacket(ledger, rules);
  return ledger;
}

void GrantWelcomePacket(Ledger& ledger, const Rules& rules) {
  if (ledger.welcomePacket == 0) {
    // Stores what was booked, so that a revocation takes back exactly that.
    ledger.welcomePacket = Earn(ledger.redPackets, rules.welcomePacket);
  }
}

void RevokeWelcomePacket(Ledger& ledger) {
  Purse& purse = ledger.redPackets;
  const int packet = std::exchange(ledger.welcomePacket, 0);
  // A balance that was set by hand stays as it was set.
  const int kept = purse.adjusted != 0 ? purse.balance : std::max(0, purse.balance - packet);
  // Taking the packet from both fields keeps the purse adding up, even if the balance dips below
  // zero for a moment; SetBalance then books the rest. With a packet of 3000 of which 1000 was
  // withdrawn, earned becomes 0, the balance goes from 2000 to -1000 and then to 0, and adjusted
  // gains 1000.
  purse.earned -= packet;
  purse.balance -= packet;
  SetBalance(purse, kept);
}

void TurnDay(Ledger& ledger, int day) {
  if (day == ledger.today.day) return;
  if (day > ledger.today.day) {
    ++ledger.loginDays;
    // Only the very next day inherits the share: put by on day 100, it can be collected on 101,
    // but a return on 103 finds 0. A share not collected in time is overwritten.
    ledger.yesterdayCoins = day - 1 == ledger.today.day ? ledger.tomorrowCoins : 0;
    ledger.tomorrowCoins = 0;
  }
  // Comes last, since the tests above need the old day.
  ledger.today = {};
  ledger.today.day = day;
}

int PaidVideosLeft(const Ledger& ledger, const Rules& rules) {
  return std::max(0, rules.video.paidPerDay - ledger.today.paidVideos);
}

int ContinuesLeft(const Ledger& ledger, const Rules& rules) {
  // A continue is a paid video as well, so neither limit may be passed: with 8 continues and 5
  // paid videos left, the answer is 5.
  return std::clamp(rules.video.continuesPerDay - ledger.today.continues, 0,
                    PaidVideosLeft(ledger, rules));
}

// Every video counts towards the level and clocking in; only a paid one uses up the daily
// allowance or downloads an app. The daily limits are not checked here.
Gain WatchVideo(Ledger& ledger, const Rules& rules, Video video, Random& random) {
  ++ledger.videos;
  ++ledger.today.videos;
  if (++ledger.videosAtThisLevel >= rules.video.perLevel) {
    ledger.videosAtThisLevel = 0;
    ++ledger.level;
  }
  if (video.pays == VideoPays::kNothing) return {};

  ++ledger.today.paidVideos;
  if (video.isContinue) ++ledger.today.continues;
  if (IsTimeForAppOffer(ledger, rules)) DownloadNextApp(ledger, rules);

  Gain gain;
  // The two tests each rule out one kind, so kCoinsAndPacket passes both.
  if (video.pays != VideoPays::kPacket) {
    gain.coins = Earn(ledger.coins, Draw(rules.video.coins, random));
    // Taken from the coins booked and rounded down: 10 percent of 33 is 3.
    gain.tomorrow = gain.coins * rules.video.tomorrowPercent / 100;
    ledger.tomorrowCoins += gain.tomorrow;
  }
  if (video.pays != VideoPays::kCoins) {
    gain.redPackets = Earn(ledger.redPackets, Draw(rules.video.packet, random));
  }
  return gain;
}

int EarnPacket(Ledger& ledger, const Rules& rules, Random& random) {
  return Earn(ledger.redPackets, Draw(rules.packet, random));
}

int CollectYesterday(Ledger& ledger) {
  // The exchange empties the share before it is paid, so a second call pays 0.
  return Earn(ledger.coins, std::exchange(ledger.yesterdayCoins, 0));
}

bool ClockIn(Ledger& ledger, const Rules& rules) {
  if (ledger.today.clockedIn || ledger.today.videos < rules.videosToClockIn) return false;
  ledger.today.clockedIn = true;
  ++ledger.clockInDays;
  return true;
}

bool HasTaken(const Ledger& ledger, const SignTier& tier) {
  return std::ranges::count(ledger.signRewardsTaken, tier.days) > 0;
}

bool MayTake(const Ledger& ledger, const SignTier& tier) {
  return ledger.clockInDays >= tier.days && !HasTaken(ledger, tier);
}

int TakeSignReward(Ledger& ledger, const Rules& rules, int days) {
  const auto tier = std::ranges::find(rules.signTiers, days, &SignTier::days);
  if (tier == rules.signTiers.end() || !MayTake(ledger, *tier)) return 0;
  // The tier's day count serves as its identity, which HasTaken looks for.
  ledger.signRewardsTaken.push_back(days);
  return Earn(ledger.redPackets, tier->fen * kCoinsPerFen);
}

bool IsInstalled(const Ledger& ledger, std::string_view package) {
  return std::ranges::count(ledger.installedApps, package) > 0;
}

const App* OfferedApp(const Ledger& ledger, const Rules& rules) {
  // An offer that was turned down rests until it is time again, or every video would nag.
  return IsTimeForAppOffer(ledger, rules) ? rules.FindApp(ledger.downloadedApp) : nullptr;
}

int InstallApp(Ledger& ledger, const Rules& rules, const std::string& package) {
  if (!rules.FindApp(package) || IsInstalled(ledger, package)) return 0;
  ledger.installedApps.push_back(package);
  // Ends the offer for this app; a different app that is waiting stays on offer.
  if (ledger.downloadedApp == package) ledger.downloadedApp.clear();
  return Earn(ledger.coins, rules.installCoins);
}

}  // namespace simulator
