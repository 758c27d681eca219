#include "soak/money/money_referee.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <ranges>

#include "cash/page/page_rules.h"
#include "framework/tables/config_manager.h"
#include "game/board/board_rules.h"
#include "game/popups/popup_rules.h"
#include "game/popups/ui_unlock.h"

namespace soak {
namespace {

using Game = MoneyReferee::Game;

// What the game pays, by its rules. The referee holds the game to these figures.
constexpr double kCoinFishPrices = 6, kCoinsPerSpill = 5;
constexpr int kSpills = 6;
constexpr int kUnlockPacket = 10000;
constexpr int kMostLapPacket = 4;
constexpr int kAwardLevels[] = {5, 15, 25};

// A lap may end a little sooner than its time, since the pond sees the swimmer by frames.
constexpr double kLapSlack = 1.1;
// A fish that has just gone into the pond may finish its first lap at once, wherever it starts.
constexpr double kLapsAhead = 1, kMostLapsOwed = kLapSlack;
// How long after a video is watched the game may take to act on the answer, and how soon it acts
// as a rule.
constexpr double kAnswerSeconds = 5, kAnswerNow = 1;
// Away from the main screen for this long, a player is owed an absence; what the game notes
// of the time when its scene ends may be this much behind.
constexpr double kLongAway = 60, kAwaySlack = 10;

// The game's own popups: their videos pay the game, never a red packet of the service's. (The main
// screen holds both the speed-up and the red bag's buttons, and is not told apart.) The three that
// pay money, and which offer each pays.
constexpr std::string_view kGameWindows[] = {"UIAddCoin", "UICoinFish", "UIUnlock", "UIAuoMix",
                                             "UIOffline"};
constexpr std::string_view kCoinOfferWindow = "UIAddCoin", kCoinFishWindow = "UICoinFish",
                           kUnlockWindow = "UIUnlock";
// The withdraw page and its tip, whose plain videos are all withdrawals.
constexpr std::string_view kWithdrawalWindows[] = {"UITXPage", "UIAdsTips"};
constexpr std::string_view kWithdrawPage = "UITXPage", kWithdrawPageTip = "UIAdsTips";
// The withdrawal window and its tip, which asks for the window's withdrawal. A panel's withdraw
// button brings a withdrawal and its video button a gain window; the tip's one button withdraws
// when it says so, and may in the false mode whatever it says.
constexpr std::string_view kWithdrawalWindow = "UIRBWithdrawCash",
                           kWithdrawalTip = "UIRBWithdrawCashTip";
constexpr std::string_view kWithdrawButtons[] = {"TxBtn", "btnWithdrawCash"};
// What holds a panel's rows, of which the player chooses one.
constexpr std::string_view kRows = "rows";
constexpr std::string_view kGainButton = "adBtn", kTipButton = "btnAd", kTipWithdraws = "直接提现";
// The notice that asks for its video by a timer, whatever window has opened in front of it since.
// Only the game opens it, so a new showing keeps its owed video.
constexpr std::string_view kSelfAskingWindow = "UIFRBIntelligentForecast";
// The red bag, which purchases reopen and the player opens by its bubble: whether a new showing
// keeps its owed video is not told, so its answer may then pay or not.
constexpr std::string_view kRedBagWindow = "UIRBPassLvRedBag";
// The cash windows whose videos, asked for in the false mode, are each paid by one red packet
// that the red-bag manager asks for as the answer comes; the withdrawal window's by its gain
// button. (The gain window, which the game opens again for each gain, is not told apart.)
constexpr std::string_view kFalsePacketWindows[] = {kSelfAskingWindow, kRedBagWindow, "UIFRBPassLv",
                                                    kWithdrawalWindow};
// The alerts of a player whom the service has signed out.
constexpr std::string_view kSignedOutWindows[] = {"UILoginFailAlert", "UIReloginAlert"};
// The windows whose coin videos open the coupon window.
constexpr std::string_view kCouponWindows[] = {"UITXPage", "UIAdsTips", "UIGetRp"};

constexpr const char* kNames[] = {"lap",           "sale",       "coin fish",    "unlock",
                                  "dragon",        "coin offer", "coin gift",    "offline",
                                  "unlock packet", "coupon",     "merge target", "level award",
                                  "video packet"};
static_assert(std::size(kNames) == static_cast<size_t>(MoneySource::kCount));

// Coins a second.
double IncomeOf(int level) { return ConfigManager::Instance().GetFishDataForIndex(level).reward; }

int Dragons(const Game& game) {
  return std::accumulate(game.dragonNumList.begin(), game.dragonNumList.end(), 0);
}

bool IsLapPacket(int packets, const Game& after) {
  return (packets >= 1 && packets <= kMostLapPacket) ||
         (packets == 0 && after.fakeRPNum == std::numeric_limits<int>::max());
}

double SecondsBetween(std::int64_t earlier, LocalTime later) {
  return later.SecondsSince(LocalTime{earlier});
}

// The path holds the name as one of its steps.
bool HasStep(std::string_view path, std::string_view name) {
  return std::ranges::any_of(std::views::split(path, '/'), [&](auto step) {
    return std::string_view(step.begin(), step.end()) == name;
  });
}

// The window that holds the control pressed asks, whatever opened in front of it in the same
// step; a step that lifted no finger pressed no button, and the notice that asks by a timer did.
std::string AskerOf(const MoneySight& sight) {
  for (const std::string& window : sight.windows | std::views::reverse) {
    if (HasStep(sight.touched, window)) return window;
  }
  const bool isSelfAsked =
      sight.touched.empty() && std::ranges::count(sight.windows, kSelfAskingWindow) > 0;
  return isSelfAsked ? std::string(kSelfAskingWindow) : sight.windows.back();
}

template <class T>
auto Oldest(std::vector<T>& list, auto isOpen) {
  return std::ranges::find_if(list, isOpen);
}

}  // namespace

const char* NameOf(MoneySource source) { return kNames[static_cast<int>(source)]; }

long long MoneyTally::Gains() const { return std::accumulate(gains.begin(), gains.end(), 0LL); }

int MoneyTally::Sources() const {
  return static_cast<int>(std::ranges::count_if(gains, [](long long n) { return n > 0; }));
}

void MoneyTally::Add(const MoneyTally& other) {
  for (size_t i = 0; i < gains.size(); ++i) gains[i] += other.gains[i];
  purchases += other.purchases;
  withdrawals += other.withdrawals;
  balancesShown += other.balancesShown;
  staleBalances += other.staleBalances;
  unexplained += other.unexplained;
  videos.watched += other.videos.watched;
  videos.paid += other.videos.paid;
  videos.movedOn += other.videos.movedOn;
  videos.refused += other.videos.refused;
  videos.unaccounted += other.videos.unaccounted;
}

std::string MoneyTally::Line() const {
  return fmt::format("money: {} gains from {} sources, {} unexplained", Gains(), Sources(),
                     unexplained);
}

std::string MoneyTally::VideoLine() const {
  return fmt::format("videos: {} watched, {} paid, {} moved on, {} refused, {} unaccounted",
                     videos.watched, videos.paid, videos.movedOn, videos.refused,
                     videos.unaccounted);
}

std::string MoneyTally::Faults() const {
  return fmt::format(
      "{} payments that no source explains, {} videos unaccounted for and {} balances shown stale",
      unexplained, videos.unaccounted, staleBalances);
}

std::string MoneyTally::Details() const {
  std::vector<std::string> parts;
  for (size_t i = 0; i < gains.size(); ++i) {
    if (gains[i] > 0) parts.push_back(fmt::format("{} {}", kNames[i], gains[i]));
  }
  parts.push_back(fmt::format(
      "{} purchases and {} withdrawals held to their price, {} settled balances to the ledger "
      "({} stale)",
      purchases, withdrawals, balancesShown, staleBalances));
  return fmt::format("{}", fmt::join(parts, ", "));
}

MoneyReferee::MoneyReferee(const Game& opening, MoneyClock clock) : game_(opening), clock_(clock) {}

void MoneyReferee::Begin(const Game& stored, LocalTime now) {
  if (stored.coins != game_.coins || stored.fakeRPNum != game_.fakeRPNum) {
    Fault(fmt::format("the game starts with {} coins and {} red packets, and saved {} and {}",
                      stored.coins, stored.fakeRPNum, game_.coins, game_.fakeRPNum));
  }
  game_ = stored;
  // An unlock popup that the last process left unanswered asks for its level award when it closes.
  for (const int owed : stored.unlockOwedList) {
    if (!IsFishLevel(owed) || std::ranges::count(kAwardLevels, owed) > 0) ++levelAwardsOwed_;
  }
  LeaveScene();
  accruedAt_ = 0;
  lastSight_ = {};
  // The time of the frames starts again with the process, and the videos of the last one will
  // never be heard of.
  coupons_.clear();
  installs_.clear();
  videos_.clear();
  // Whatever time passed since the last process was seen on its main screen was an absence, and
  // so is the loading screen from here on: the pond earns only on the main screen.
  if (clock_.hasPlayed) {
    clock_.unpaidSeconds += std::max(0.0, SecondsBetween(clock_.lastPlayed, now));
  }
  awaySince_.emplace(now.ms, 0);
  clock_.hasPlayed = isRunning_ = true;
  clock_.lastPlayed = clock_.lastSaved = now.ms;
  clock_.playedSinceSave = lookedAt_ = 0;
}

void MoneyClock::Close() {
  constexpr double kMostBehind = MoneyReferee::kBeatSeconds + MoneyReferee::kFewSeconds;
  if (lastPlayed > lastSaved) {
    const double seconds = SecondsBetween(lastSaved, LocalTime{lastPlayed});
    const double setForward = std::max(0.0, seconds - playedSinceSave);
    unsavedSeconds += std::min(seconds, setForward + kMostBehind);
  }
  lastSaved = lastPlayed;
  playedSinceSave = 0;
}

void MoneyReferee::LeaveScene() {
  if (isInScene_) awaySince_.emplace(lastSight_.now.ms, lastSight_.gameSeconds);
  isInScene_ = false;
  offlineOffer_.reset();
  absenceOwed_ = 0;
  // The windows are made again, and what they offered is gone with them. A video asked for from
  // one of them that answers still pays what it was for, but withdraws nothing; one that has just
  // answered may not have paid.
  for (Video& video : videos_) {
    const bool isJustAnswered = video.expires >= lastSight_.gameSeconds;
    if (video.isWatched && !video.isUsed) {
      isJustAnswered ? static_cast<void>(++tally_.videos.movedOn) : Settle(video);
    }
    video.isOrphan = true;
  }
  std::erase_if(videos_, [](const Video& video) { return video.isWatched; });
  openWindows_.clear();
  for (Unlock& unlock : unlocks_) unlock.isGone = true;
  for (CoinFish& fish : coinFish_) {
    fish.spills = 0;
    fish.isLapPaid = true;
  }
  coinGifts_.clear();
  lastSight_.isPlaying = false;
}

// The player comes back to the main screen: the time away was an absence, and one of a minute
// or more is owed to the offline offer that opens now.
void MoneyReferee::ComeBack(const MoneySight& sight) {
  if (!awaySince_) return;
  const double wall = SecondsBetween(awaySince_->first, sight.now);
  const double played = sight.gameSeconds - awaySince_->second;
  clock_.unpaidSeconds += std::max(0.0, wall);
  const double away = std::min(wall, played);
  absenceOwed_ = away >= kLongAway && board::PondIncome(game_) > 0 ? away - kAwaySlack : 0;
  comeBackAt_ = sight.gameSeconds;
  awaySince_.reset();
}

// The offline offer that opens as the player comes back pays at least the time away.
void MoneyReferee::CheckAbsencePaid(const MoneySight& sight) {
  if (absenceOwed_ <= 0) return;
  if (sight.offlineOffer) {
    constexpr double kShare = 0.5;
    const double least = std::floor(absenceRate_ * absenceOwed_ * kShare) - 1;
    if (*sight.offlineOffer < least) {
      Fault(
          fmt::format("the offline offer of {} coins leaves {:.0f} s away from the main screen "
                      "unpaid, which earned at least {}",
                      *sight.offlineOffer, absenceOwed_, least));
    }
    absenceOwed_ = 0;
  } else if (sight.gameSeconds - comeBackAt_ > kAnswerSeconds) {
    absenceOwed_ = 0;
  }
}

void MoneyReferee::End() {
  LeaveScene();
  if (std::exchange(isRunning_, false)) clock_.Close();
}

void MoneyReferee::Look(const MoneySight& sight) {
  const double played =
      std::max(0.0, sight.gameSeconds - std::exchange(lookedAt_, sight.gameSeconds));
  if (!sight.isPlaying) {
    if (isInScene_) LeaveScene();
    return;
  }
  if (!isInScene_) {
    // Off the main screen since it was last seen there, the pond earned nothing.
    clock_.unpaidSeconds += std::max(0.0, SecondsBetween(clock_.lastPlayed, sight.now));
    if (clock_.lastSaved == clock_.lastPlayed) clock_.lastSaved = sight.now.ms;
  } else {
    clock_.playedSinceSave += played;
  }
  clock_.lastPlayed = sight.now.ms;
  if (!isInScene_) {
    isInScene_ = true;
    absenceRate_ = board::PondIncome(game_);
    ComeBack(sight);
    // What was answered while the main screen was away pays once it is back: a red packet's
    // video asks for it as the next red-bag controller starts.
    for (Video& video : videos_) {
      if (!video.isWatched) continue;
      video.expires = std::max(video.expires, sight.gameSeconds + kAnswerSeconds);
      video.answeredAt = std::max(video.answeredAt, sight.gameSeconds);
    }
    accruedAt_ = sight.gameSeconds;
    for (int cell = 0; cell < kCellCount; ++cell) {
      const int level = game_.fishInPoorList[cell];
      lapCoins_[cell] = IsFishLevel(level) ? kLapsAhead * board::LapIncome(level) : 0;
    }
    // The unlock popups that the last scene left unanswered are shown again.
    for (const int owed : game_.unlockOwedList) {
      const bool isDragon = !IsFishLevel(owed);
      unlocks_.push_back({rules::UnlockCoins(isDragon ? UIUnlock::kDragonLevel : owed), isDragon});
    }
  }
  Accrue(sight.gameSeconds);
  CheckAbsencePaid(sight);
  if (sight.offlineOffer) offlineOffer_ = sight.offlineOffer;

  // The coin fish pays in prices of the buy button's fish as it is when the pay comes.
  const double coinFishPay = kCoinFishPrices * board::PriceOf(sight.buyLevel);
  if (sight.hasCoinFish && !lastSight_.hasCoinFish) {
    coinFish_.push_back({.pay = coinFishPay, .formerPay = coinFishPay, .spills = kSpills});
  }
  for (CoinFish& fish : coinFish_) {
    if (fish.pay != coinFishPay) fish.formerPay = std::exchange(fish.pay, coinFishPay);
  }
  if (sight.coinOffer && sight.coinOffer != lastSight_.coinOffer) {
    coinOffers_.push_back({*sight.coinOffer});
  }
  if (sight.coinGift && sight.coinGift != lastSight_.coinGift) {
    coinGifts_.push_back({*sight.coinGift});
  }
  NoteWindows(sight);
  for (Video& video : videos_) video.hasCoupon |= video.isWatched && sight.isCouponOpen;
  std::erase_if(videos_, [&](const Video& video) {
    const bool isDone = video.isWatched && video.expires < sight.gameSeconds;
    if (isDone) Settle(video);
    return isDone;
  });
  if (!sight.isCouponOpen) {
    std::erase_if(coupons_,
                  [&](const Coupon& coupon) { return coupon.expires < sight.gameSeconds; });
  }
  lastSight_ = sight;
}

void MoneyReferee::Accrue(double gameSeconds) {
  const double seconds = gameSeconds - accruedAt_;
  accruedAt_ = gameSeconds;
  if (seconds <= 0) return;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int level = game_.fishInPoorList[cell];
    if (!IsFishLevel(level)) continue;
    const double earned = lapCoins_[cell] + IncomeOf(level) * seconds * kLapSlack;
    lapCoins_[cell] = std::min(earned, kMostLapsOwed * board::LapIncome(level));
  }
}

void MoneyReferee::Saved(const Game& game, const MoneySight& sight) {
  // The scene may save in its first frame, before anyone has looked.
  if (sight.isPlaying && !isInScene_) Look(sight);
  Accrue(sight.gameSeconds);
  const Game before = std::exchange(game_, game);
  balanceBefore_ = before.coins;
  OpenSources(before, game);
  if (game.coins != before.coins || game.fakeRPNum != before.fakeRPNum) {
    if (const std::optional<MoneySource> source = Explain(before, game, sight)) Count(*source);
  }
  MovePond(before, game);
  if (isRunning_ && isInScene_) {
    clock_.lastSaved = clock_.lastPlayed = sight.now.ms;
    clock_.playedSinceSave = 0;
    lookedAt_ = std::max(lookedAt_, sight.gameSeconds);
  }
}

void MoneyReferee::OpenSources(const Game& before, const Game& after) {
  for (int level = before.unLockLevel + 1; level <= after.unLockLevel; ++level) {
    unlocks_.push_back({rules::UnlockCoins(level), false});
    if (std::ranges::count(kAwardLevels, level) > 0) ++levelAwardsOwed_;
  }
  for (int dragon = Dragons(before); dragon < Dragons(after); ++dragon) {
    unlocks_.push_back({rules::UnlockCoins(UIUnlock::kDragonLevel), true});
    ++levelAwardsOwed_;
  }
  if (after.mixCount < before.mixCount) ++mergeTargetsOwed_;
}

void MoneyReferee::MovePond(const Game& before, const Game& after) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int level = after.fishInPoorList[cell], left = before.fishInPoorList[cell];
    if (level == left) continue;
    // Which of the fish of a level has earned what is not seen, so one that leaves takes the
    // smallest due with it.
    for (int other = 0; other < kCellCount && IsFishLevel(left); ++other) {
      if (after.fishInPoorList[other] == left && lapCoins_[other] < lapCoins_[cell]) {
        std::swap(lapCoins_[other], lapCoins_[cell]);
      }
    }
    lapCoins_[cell] = IsFishLevel(level) ? kLapsAhead * board::LapIncome(level) : 0;
  }
}

std::optional<MoneySource> MoneyReferee::Explain(const Game& before, const Game& after,
                                                 const MoneySight& sight) {
  const double coins = after.coins - before.coins;
  const int packets = after.fakeRPNum - before.fakeRPNum;
  const bool isOnlyCoins = packets == 0;

  if (packets == 0 && coins < 0 && IsPurchase(before, after, coins)) {
    ++tally_.purchases;
    return std::nullopt;
  }
  if (coins > 0 || IsClose(coins, 0)) {
    if (IsLapPacket(packets, after) && PaysLap(before, coins, sight)) return MoneySource::kLap;
    if (isOnlyCoins) {
      if (PaysSale(before, after, coins)) return MoneySource::kSale;
      if (PaysSpill(coins)) return MoneySource::kCoinFish;
      if (const auto unlock = PaysUnlock(coins)) return unlock;
      if (const auto offer = PaysByVideo(coins, sight.gameSeconds, false)) return offer;
      if (PaysGift(coins)) return MoneySource::kCoinGift;
      if (const std::optional<bool> isEarned = PaysOffline(before, coins, sight)) {
        return *isEarned ? std::optional(MoneySource::kOffline) : std::nullopt;
      }
    }
    if (packets > 0 && IsClose(coins, 0)) {
      if (packets == kUnlockPacket) {
        if (const auto unlock = PaysByVideo(0, sight.gameSeconds, true)) return unlock;
      }
      if (PaysCoupon(packets)) return MoneySource::kCoupon;
    }
  }
  Fault(fmt::format("{:+} coins and {:+} red packets that no source explains", coins, packets));
  return std::nullopt;
}

// Within what adding `amount` to the balance rounds away: the balance's last binary place.
bool MoneyReferee::IsClose(double coins, double amount) const {
  constexpr double kRelative = 1e-12, kLeast = 1e-6;
  const double balance = std::max(std::abs(game_.coins), std::abs(balanceBefore_));
  const double lastPlace = std::nextafter(balance, HUGE_VAL) - balance;
  return std::abs(coins - amount) <= 2 * lastPlace + std::abs(amount) * kRelative + kLeast;
}

bool MoneyReferee::IsPurchase(const Game& before, const Game& after, double coins) const {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int level = after.levelNowList[cell];
    const bool isNew = IsFishLevel(level) && before.levelNowList[cell] == kEmptyCell;
    if (isNew && IsClose(-coins, board::PriceOf(level))) return true;
  }
  return false;
}

// Which of several fish of a level has finished its lap is not seen, so they share their due.
bool MoneyReferee::PaysLap(const Game& before, double coins, const MoneySight& sight) {
  const bool mayBeBoosted = sight.isSpeedUp || lastSight_.isSpeedUp;
  // On a large balance rounding may leave several levels to choose from, and even a boosted lap
  // of one and a plain lap of another: first the one paid as the speed-up stands at the save,
  // which is how the game paid it, then the one most due.
  std::optional<int> chosen;
  std::pair<bool, double> best;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int level = before.fishInPoorList[cell];
    if (!IsFishLevel(level)) continue;
    const double lap = board::LapIncome(level);
    const bool isPlain = IsClose(coins, lap), isBoosted = mayBeBoosted && IsClose(coins, 2 * lap);
    if (!isPlain && !isBoosted) continue;
    double owed = 0;
    for (int other = 0; other < kCellCount; ++other) {
      if (before.fishInPoorList[other] == level) owed += lapCoins_[other];
    }
    // A lap that the balance is too large to show is within its rounding, and not counted.
    const bool isSeen = !IsClose(0, lap);
    const std::pair rank(sight.isSpeedUp ? isBoosted : isPlain, owed / lap);
    if ((owed >= lap * (1 - 1e-9) || !isSeen) && (!chosen || rank > best)) {
      chosen = level;
      best = rank;
    }
  }
  if (chosen) {
    std::vector<double*> due;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (before.fishInPoorList[cell] == *chosen) due.push_back(&lapCoins_[cell]);
    }
    std::ranges::sort(due, std::greater(), [](const double* share) { return *share; });
    for (double left = board::LapIncome(*chosen); double* share : due) {
      const double taken = std::min(*share, left);
      *share -= taken;
      left -= taken;
    }
    return true;
  }
  const auto coinFish = Oldest(
      coinFish_, [&](const CoinFish& fish) { return !fish.isLapPaid && fish.Pays(coins, *this); });
  if (coinFish == coinFish_.end()) return false;
  coinFish->isLapPaid = true;
  return true;
}

bool MoneyReferee::PaysSale(const Game& before, const Game& after, double coins) const {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int level = before.levelNowList[cell];
    if (IsFishLevel(level) && after.levelNowList[cell] == kEmptyCell &&
        IsClose(coins, board::PriceOf(level) / 2)) {
      return true;
    }
  }
  return false;
}

bool MoneyReferee::PaysSpill(double coins) {
  const auto fish = Oldest(coinFish_, [&](const CoinFish& candidate) {
    return candidate.spills > 0 && IsClose(coins, kCoinsPerSpill);
  });
  if (fish == coinFish_.end()) return false;
  --fish->spills;
  return true;
}

std::optional<MoneySource> MoneyReferee::PaysUnlock(double coins) {
  // The popups show in turn, the oldest first.
  const auto unlock = Oldest(
      unlocks_, [&](const Unlock& u) { return !u.isPaid && !u.isGone && IsClose(coins, u.coins); });
  if (unlock == unlocks_.end()) return std::nullopt;
  unlock->isPaid = true;
  return unlock->isDragon ? MoneySource::kDragon : MoneySource::kUnlock;
}

// An answer pays for what was in front of the player when its own video was asked for, once, and
// only while that showing lasts. The service's answers name no request, so the latest answer that
// this pays is taken to be the one; a payment of another request's offer is a fault of the answer.
std::optional<MoneySource> MoneyReferee::PaysByVideo(double coins, double gameSeconds,
                                                     bool isPacket) {
  const auto isAnswer = [&](const Video& video) {
    return video.isWatched && !video.isUsed && video.expires >= gameSeconds;
  };
  for (Video& watched : videos_ | std::views::reverse) {
    if (!isAnswer(watched) || IsMovedOn(watched)) continue;
    if (const auto source = PaysOffer(watched, coins, isPacket)) {
      watched.isUsed = true;
      ++tally_.videos.paid;
      return source;
    }
  }
  for (Video& watched : videos_ | std::views::reverse) {
    if (!isAnswer(watched)) continue;
    const Video* owner = OwnerOf(watched);
    for (const Video& asked : videos_) {
      if (&asked == &watched || asked.isUsed || IsMovedOn(asked)) continue;
      if (const auto source = PaysOffer(asked, coins, isPacket)) {
        watched.isUsed = true;
        // The game owed the later request the answer, having given up the one that it answers.
        if (&asked == owner) {
          ++tally_.videos.refused;
          return source;
        }
        Unaccounted(
            fmt::format("the answer to video {}, asked for in {}, paid video {}'s offer in {}",
                        watched.video, watched.window, asked.video, asked.window));
        return source;
      }
    }
  }
  return std::nullopt;
}

std::optional<MoneySource> MoneyReferee::PaysOffer(const Video& video, double coins,
                                                   bool isPacket) {
  if (isPacket) {
    if (!video.unlock || unlocks_.at(*video.unlock).isPaid) return std::nullopt;
    unlocks_[*video.unlock].isPaid = true;
    return MoneySource::kUnlockPacket;
  }
  if (video.coinFish) {
    CoinFish& fish = coinFish_.at(*video.coinFish);
    if (!fish.isVideoPaid && fish.Pays(coins, *this)) {
      fish.isVideoPaid = true;
      return MoneySource::kCoinFish;
    }
  }
  if (video.coinOffer) {
    Offer& offer = coinOffers_.at(*video.coinOffer);
    if (!offer.isPaid && IsClose(coins, offer.coins)) {
      offer.isPaid = true;
      return MoneySource::kCoinOffer;
    }
  }
  return std::nullopt;
}

bool MoneyReferee::PaysGift(double coins) {
  const auto gift = Oldest(
      coinGifts_, [&](const Offer& offer) { return !offer.isPaid && IsClose(coins, offer.coins); });
  if (gift == coinGifts_.end()) return false;
  gift->isPaid = true;
  return true;
}

double MoneyReferee::OfflineAllowance(LocalTime now, double rate) const {
  double seconds = clock_.unpaidSeconds + clock_.unsavedSeconds + kFewSeconds;
  if (!isRunning_ && clock_.hasPlayed) {
    seconds += std::max(0.0, SecondsBetween(clock_.lastPlayed, now));
  }
  constexpr double kShare = 0.5;
  return std::floor(rate * seconds * kShare);
}

// The popup offers what the absence earned, and pays it once or doubled. Nothing when this is not
// its payment, and false when the offer was more than the absence earned.
std::optional<bool> MoneyReferee::PaysOffline(const Game& before, double coins,
                                              const MoneySight& sight) {
  const std::optional<double> offer = sight.offlineOffer ? sight.offlineOffer : offlineOffer_;
  if (!offer || !(IsClose(coins, *offer) || IsClose(coins, 2 * *offer))) return std::nullopt;
  const double rate = std::max(absenceRate_, board::PondIncome(before));
  const double earned = OfflineAllowance(sight.now, rate);
  const bool isEarned = *offer <= earned + 1;
  if (!isEarned) {
    Fault(
        fmt::format("{:+} coins for an absence that earned {} (unpaid {:.0f} s, unsaved {:.0f} s)",
                    coins, earned, clock_.unpaidSeconds, clock_.unsavedSeconds));
  }
  clock_.unpaidSeconds = clock_.unsavedSeconds = 0;
  offlineOffer_.reset();
  return isEarned;
}

// The window adds up the packets of every video that it was opened for, and pays them at once.
bool MoneyReferee::PaysCoupon(int packets) {
  int most = 0;
  for (const Coupon& coupon : coupons_) most += coupon.most;
  if (coupons_.empty() || packets > most) return false;
  coupons_.clear();
  return true;
}

// A window that the game reopens by itself is not shown afresh: it keeps the video that it owes.
void MoneyReferee::NoteWindows(const MoneySight& sight) {
  if (!sight.isPlaying) return;
  for (const std::string& window : sight.windows) {
    if (std::ranges::count(openWindows_, window) > 0) continue;
    if (window == kRedBagWindow) {
      for (Video& video : videos_) video.isLoose |= !video.isWatched && video.window == window;
    } else if (window != kSelfAskingWindow) {
      ++showings_[window];
    }
  }
  // The withdrawal window acts on its videos' answers only while it is open, and a row chosen in
  // it is another choice taken: either moves on what it asked for before.
  const auto isOpen = [](const std::vector<std::string>& windows) {
    return std::ranges::count(windows, kWithdrawalWindow) > 0;
  };
  const bool isChoice = HasStep(sight.touched, kWithdrawalWindow) && HasStep(sight.touched, kRows);
  if ((isOpen(openWindows_) && !isOpen(sight.windows)) || isChoice) {
    ++showings_[std::string(kWithdrawalWindow)];
  }
  openWindows_ = sight.windows;
  // The withdrawal window hears its videos only while it is open. Whether the withdraw page does
  // is not told, so a withdrawal that it asked for before it closed may be made or not.
  for (Video& video : videos_) {
    const std::string& holder = video.owner.empty() ? video.window : video.owner;
    if (!video.isWithdrawal || video.isWatched || std::ranges::count(openWindows_, holder) > 0) {
      continue;
    }
    (holder == kWithdrawalWindow ? video.isClosed : video.isLoose) = true;
  }
}

// Shown afresh or another of its choices taken; a withdrawal also by its window closed or its
// scene made again.
bool MoneyReferee::IsMovedOn(const Video& video) const {
  const auto isShownAfresh = [&](const std::string& window, int since) {
    const auto showing = showings_.find(window);
    return showing != showings_.end() && showing->second != since;
  };
  if (video.isWithdrawal && (video.isOrphan || video.isClosed)) return true;
  if (isShownAfresh(video.window, video.showing) ||
      (!video.owner.empty() && isShownAfresh(video.owner, video.ownerShowing))) {
    return true;
  }
  if (video.coinOffer && *video.coinOffer + 1 != coinOffers_.size()) return true;
  return video.unlock && unlocks_.at(*video.unlock).isPaid;
}

// The bridge gives a request up by the machine's clock, and owes the next request whatever answer
// comes then.
bool MoneyReferee::IsStray(const Video& video) {
  return video.isCrossed || video.answeredReal - video.askedReal > kGiveUpSeconds;
}

// The bridge owes the answer of a request that it has given up to the latest request since, of
// the same kind, which the answer then acts for; another kind's answer finds nothing owed.
MoneyReferee::Video* MoneyReferee::OwnerOf(Video& answer) {
  if (!IsStray(answer)) return &answer;
  for (Video& later : videos_ | std::views::reverse) {
    if (&later == &answer) break;
    if (later.isCrossed && !later.isWatched && !later.isUsed && later.isPlain == answer.isPlain) {
      return &later;
    }
  }
  return &answer;
}

// The red-bag manager asks for a red packet after a video of the cash windows' own that was asked
// for in the false mode, as its answer comes, whatever the mode has become since and whether or
// not its scene was made again. Such a video is plain, but for a coin video asked for in the very
// step in which the manager learnt of the false mode.
bool MoneyReferee::MayBringPacket(const Video& video) const {
  return video.isFalseMode && !video.window.empty() &&
         std::ranges::count(kGameWindows, video.window) == 0;
}

// The videos of the windows that it surely pays so, unless their offer has moved on.
bool MoneyReferee::OwesPacket(const Video& video) const {
  const bool isPaidInPackets = std::ranges::count(kFalsePacketWindows, video.window) > 0 &&
                               (video.window != kWithdrawalWindow || video.isGain);
  return MayBringPacket(video) && video.isPlain && isPaidInPackets && !video.isWithdrawal &&
         !video.isLoose;
}

// What the window in front when it was asked for owes its answer, by the control that asked.
void MoneyReferee::Judge(Video& video, const MoneySight& sight) {
  const auto touched = [&](std::string_view name) { return HasStep(sight.touched, name); };
  if (video.window == kWithdrawalWindow) {
    video.isWithdrawal = std::ranges::any_of(kWithdrawButtons, touched);
    video.isGain = touched(kGainButton);
  } else if (video.window == kWithdrawalTip) {
    video.isWithdrawal = touched(kTipButton) && sight.tipAction == kTipWithdraws;
  } else {
    video.isWithdrawal = std::ranges::count(kWithdrawalWindows, video.window) > 0;
  }
  video.isWithdrawal = video.isWithdrawal && video.isPlain;
  video.isCoupon = !video.isPlain && std::ranges::count(kCouponWindows, video.window) > 0;
  if (video.window == kWithdrawalWindow || video.window == kWithdrawalTip) {
    video.owner = kWithdrawalWindow;
    video.tierFen = sight.tierFen;
    video.itemFen = sight.itemFen;
  } else if (video.window == kWithdrawPageTip) {
    video.owner = kWithdrawPage;
  }
  if (!video.owner.empty()) video.ownerShowing = showings_[video.owner];
}

// A coupon video is owed its window even when a red packet's request has used its answer.
void MoneyReferee::Settle(const Video& video) {
  if (!video.isUsed || (video.isCoupon && !video.hasCoupon)) Account(video);
}

void MoneyReferee::Account(const Video& video) {
  const bool isOwed = (video.window == kCoinOfferWindow && video.coinOffer) ||
                      (video.window == kCoinFishWindow && video.coinFish) ||
                      (video.window == kUnlockWindow && video.unlock) ||
                      (video.isWithdrawal && !video.isLoose) || video.isCoupon || OwesPacket(video);
  // The coupon window opens also when the window that asked has gone, since the service has paid.
  const bool isMovedOn = video.isCoupon ? video.isOrphan : IsMovedOn(video);
  if (!video.isPlain && (!video.isCoupon || video.hasCoupon)) {
    // The service has paid for it itself, and shows what.
    ++tally_.videos.paid;
  } else if (isMovedOn) {
    ++tally_.videos.movedOn;
  } else if (IsStray(video)) {
    ++tally_.videos.refused;
  } else if (isOwed) {
    const char* lack = video.isCoupon       ? "its coupon window never opened"
                       : video.isWithdrawal ? "asked for no withdrawal"
                       : OwesPacket(video)  ? "asked for no red packet, in the false mode"
                                            : "paid nothing";
    Unaccounted(fmt::format("video {}, asked for in {}, was watched to its end and {}", video.video,
                            video.window, lack));
  } else {
    // What the other offers pay is time or the false red bag's own record, which is not seen
    // here; their answers are held to paying nothing that they did not ask for.
    ++tally_.videos.paid;
  }
}

void MoneyReferee::Heard(const simulator::VideoNews& news, const MoneySight& sight) {
  using Step = simulator::VideoNews::Step;
  const double gameSeconds = sight.gameSeconds;
  if (sight.isPlaying && isInScene_) NoteWindows(sight);
  // An install is paid in the false mode by one red packet, asked for at once, and in the true
  // mode by the service's coins alone.
  if (news.step == Step::kAppInstalled) {
    if (sight.isFalseMode) installs_.push_back(gameSeconds + kAnswerNow);
    return;
  }
  if (!news.isRewarded) return;
  if (news.step == Step::kAsked) {
    Video video{.video = news.video,
                .askedAt = gameSeconds,
                .isPlain = !news.paysCoins && !news.paysPacket,
                .isOrphan = !sight.isPlaying || !isInScene_};
    video.askedReal = sight.realSeconds;
    video.isFalseMode = sight.isFalseMode;
    if (!video.isOrphan && !sight.windows.empty()) {
      video.window = AskerOf(sight);
      video.showing = showings_[video.window];
    }
    Judge(video, sight);
    // The popups show in turn; a window shows the latest of what it was given.
    const auto unlock = Oldest(unlocks_, [](const Unlock& u) { return !u.isPaid && !u.isGone; });
    if (video.window == kUnlockWindow && unlock != unlocks_.end()) {
      video.unlock = unlock - unlocks_.begin();
    }
    if (video.window == kCoinFishWindow && !coinFish_.empty() && !coinFish_.back().isVideoPaid) {
      video.coinFish = coinFish_.size() - 1;
    }
    if (video.window == kCoinOfferWindow && !coinOffers_.empty() && !coinOffers_.back().isPaid) {
      video.coinOffer = coinOffers_.size() - 1;
    }
    videos_.push_back(video);
    return;
  }
  auto video = std::ranges::find(videos_, news.video, &Video::video);
  if (video != videos_.end()) {
    video->answeredReal = sight.realSeconds;
    if (IsStray(*video)) {
      for (Video& later : videos_) later.isCrossed |= !later.isWatched && &later != &*video;
    }
  }
  if (news.step == Step::kUnwatched) {
    if (video != videos_.end()) videos_.erase(video);
    return;
  }
  // One asked for before the trial was told of it pays nothing.
  if (video == videos_.end()) {
    video = videos_.insert(videos_.end(), {.video = news.video,
                                           .askedAt = gameSeconds,
                                           .isPlain = !news.paysCoins && !news.paysPacket,
                                           .isOrphan = true});
  }
  ++tally_.videos.watched;
  video->isWatched = true;
  // A player signed out cannot be paid by the service.
  video->isLoose |=
      std::ranges::find_first_of(sight.windows, kSignedOutWindows) != sight.windows.end();
  video->answeredAt = gameSeconds;
  video->expires = gameSeconds + kAnswerSeconds;
  if (news.paysCoins) {
    // The coupon window draws its red packets from the game's coins when the answer comes.
    const page::BonusRange range = page::BonusFor(game_.coins);
    coupons_.push_back({range.max, gameSeconds + kAnswerSeconds});
  }
}

void MoneyReferee::Refused(double gameSeconds) {
  const bool isOwed = std::ranges::any_of(videos_, [&](const Video& video) {
    return !video.isWatched && gameSeconds - video.askedAt < kGiveUpSeconds;
  });
  if (isOwed) ++tally_.videos.refused;
}

void MoneyReferee::AskedForPacket(double gameSeconds) {
  std::erase_if(installs_, [&](double until) { return until < gameSeconds; });
  // The latest answer that has paid nothing yet, if one came lately.
  const auto answer = [&](double within) -> Video* {
    for (Video& video : videos_ | std::views::reverse) {
      if (video.isWatched && !video.isUsed && video.answeredAt >= gameSeconds - within) {
        return &video;
      }
    }
    return nullptr;
  };
  // The request that the answer acts for, and whether its offer may bring a packet.
  const auto asker = [&](Video* video) -> Video* {
    if (!video) return nullptr;
    Video* asked = OwnerOf(*video);
    return MayBringPacket(*asked) ? asked : nullptr;
  };
  const auto payVideo = [&](Video& video, Video& asked) {
    video.isUsed = asked.isUsed = true;
    // The answer of a request given up pays the one that took its place, whose own answer then
    // finds nothing owed.
    ++(&asked == &video ? tally_.videos.paid : tally_.videos.refused);
    Count(MoneySource::kVideoPacket);
  };
  // The red-bag manager asks as the answer or the install comes, and the merges and levels when
  // they are shown.
  if (Video* video = answer(kAnswerNow); Video* asked = asker(video)) {
    return payVideo(*video, *asked);
  }
  if (!installs_.empty()) {
    installs_.erase(installs_.begin());
    return Count(MoneySource::kVideoPacket);
  }
  if (mergeTargetsOwed_ > 0) {
    --mergeTargetsOwed_;
    return Count(MoneySource::kMergeTarget);
  }
  if (levelAwardsOwed_ > 0) {
    --levelAwardsOwed_;
    return Count(MoneySource::kLevelAward);
  }
  if (Video* video = answer(kAnswerSeconds); Video* asked = asker(video)) {
    return payVideo(*video, *asked);
  }
  if (Video* video = answer(kAnswerSeconds)) {
    video->isUsed = true;
    const std::string asker = video->isOrphan ? "a scene since made again" : video->window;
    return Unaccounted(
        fmt::format("the answer to video {}, asked for in {}, asked the service for "
                    "a red packet that its offer never brings",
                    video->video, asker));
  }
  Fault("the game asked the service for a red packet that no merge, level or video earned");
}

// Each withdrawal is asked for by the answer of one plain video, a withdrawal's own if one came,
// and only while the window that it withdraws for is open, at the row selected as it was asked.
void MoneyReferee::AskedToWithdraw(double gameSeconds, WithdrawalAsked asked) {
  const auto latest = [&](auto isChosen) -> Video* {
    for (Video& video : videos_ | std::views::reverse) {
      if (video.isWatched && !video.isUsed && video.isPlain &&
          video.answeredAt >= gameSeconds - kAnswerSeconds && std::invoke(isChosen, video)) {
        return &video;
      }
    }
    return nullptr;
  };
  Video* video = latest(&Video::isWithdrawal);
  if (!video) video = latest([](const Video&) { return true; });
  if (!video) return Fault("the game asked for a withdrawal that no video's answer brings");
  video->isUsed = true;
  if (video->isOrphan || video->isGain || std::ranges::count(kGameWindows, video->window) > 0) {
    const std::string asker = video->isOrphan ? "a scene since made again"
                              : video->isGain ? "the withdrawal window by its gain button"
                                              : video->window;
    return Unaccounted(fmt::format(
        "the answer to video {}, asked for in {}, asked for a withdrawal", video->video, asker));
  }
  if (video->isClosed) {
    return Unaccounted(fmt::format(
        "the answer to video {}, asked for in {}, asked for a withdrawal after its window closed",
        video->video, video->window));
  }
  const std::optional<int> pressed = asked.isPackets ? video->itemFen : video->tierFen;
  if (asked.fen && pressed && *asked.fen != *pressed) {
    return Unaccounted(fmt::format(
        "the answer to video {}, asked for in {} at the row of {} fen, asked to withdraw {} fen",
        video->video, video->window, *pressed, *asked.fen));
  }
  ++tally_.videos.paid;
}

void MoneyReferee::WithdrewTwice(const std::string& what) {
  Unaccounted("a withdrawal asked for while the service had not answered the one before: " + what);
}

void MoneyReferee::Celebrated(bool isRight, const std::string& what) {
  if (!isRight) Fault("a withdrawal's success window " + what);
}

void MoneyReferee::Unaccounted(std::string what) {
  ++tally_.videos.unaccounted;
  faults_.push_back("unaccounted: " + std::move(what));
}

void MoneyReferee::Withdrew(bool wasAsked, const std::string& what) {
  if (!wasAsked) return Fault("the ledger holds a withdrawal that was not asked for: " + what);
  ++tally_.withdrawals;
}

void MoneyReferee::Shows(bool isRight, const std::string& what) {
  ++tally_.balancesShown;
  if (isRight) return;
  ++tally_.staleBalances;
  stale_.push_back("once the balances settled, " + what);
}

void MoneyReferee::Fault(std::string what) {
  ++tally_.unexplained;
  faults_.push_back("unexplained: " + std::move(what));
}

std::vector<std::string> MoneyReferee::TakeFaults() { return std::exchange(faults_, {}); }

}  // namespace soak
