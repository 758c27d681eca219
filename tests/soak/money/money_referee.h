// The money referee: every coin, red packet and second of absence that the game pays has to come
// from a source that explains it, and each source pays once. It hears what the game saved, what
// the simulated service did and what a player could see, and never takes the game's word for why.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/record.h"
#include "framework/saves/game_save.h"
#include "simulator/simulator.h"

namespace soak {

// What a player can see of the money in a frame.
struct MoneySight {
  LocalTime now;
  double gameSeconds = 0;
  // The main screen is up. Everything below holds only then.
  bool isPlaying = false;
  bool isSpeedUp = false;
  // A coin fish lies on the board, and the buy button's level prices it.
  bool hasCoinFish = false;
  int buyLevel = 0;
  // The offers of the windows that are open.
  std::optional<double> coinOffer, coinGift;
  std::optional<double> offlineOffer;
  // The window that pays the red packets of coupon videos.
  bool isCouponOpen = false;
};

enum class MoneySource {
  kLap,
  kSale,
  kCoinFish,
  kUnlock,
  kDragon,
  kCoinOffer,
  kCoinGift,
  kOffline,
  kUnlockPacket,
  kCoupon,
  kMergeTarget,
  kLevelAward,
  kVideoPacket,
  kCount
};
const char* NameOf(MoneySource source);

struct MoneyTally {
  std::array<long long, static_cast<int>(MoneySource::kCount)> gains{};
  long long purchases = 0, withdrawals = 0, balancesShown = 0, staleBalances = 0, unexplained = 0;

  long long Gains() const;
  int Sources() const;
  void Add(const MoneyTally& other);
  // "money: N gains from M sources, U unexplained".
  std::string Line() const;
  // A gain that no source explains, or a balance that shows less or more than the ledger holds.
  bool HasFaults() const { return unexplained > 0 || staleBalances > 0; }
  // What the faults were, for a trial that fails at them.
  std::string Faults() const;
  // The gains by source, as "lap 120, sale 3".
  std::string Details() const;
};

// What must outlive the process, when a trial kills it: the times that an absence is measured by.
struct MoneyClock {
  // Local milliseconds: when the game was last seen running, and when it last saved.
  std::int64_t lastPlayed = 0, lastSaved = 0;
  // Absence that no offline payment has yet paid for, and the seconds at the end of each sitting
  // that a save did not see.
  double unpaidSeconds = 0, unsavedSeconds = 0;
  bool hasPlayed = false;

  // The process has ended, however: the time since its last save is added to the unsaved.
  void Close();

  RECORD_FIELDS(lastPlayed, lastSaved, unpaidSeconds, unsavedSeconds, hasPlayed)
};

class MoneyReferee {
 public:
  using Game = GameSave::SaveData;

  // The seconds of an ending that a kill may cost the quit time, on top of those since the last
  // save.
  static constexpr double kFewSeconds = 3;

  // Opens the account on what was stored before the first start, which Begin then starts.
  explicit MoneyReferee(const Game& opening, MoneyClock clock = {});

  // A process starts, at its first frame, on the stored game, which has to be what was saved last.
  void Begin(const Game& stored, LocalTime now);
  // Once a frame, or as often as the player looks.
  void Look(const MoneySight& sight);
  // Each save of the game, as it happens.
  void Saved(const Game& game, const MoneySight& sight);
  void Heard(const simulator::VideoNews& news, double gameSeconds);
  // A request for a red packet of the service's own.
  void AskedForPacket(double gameSeconds);
  // A withdrawal that the ledger holds, and whether a request asked for exactly it.
  void Withdrew(bool wasAsked, const std::string& what);
  // What a balance widget shows, once the balances have settled, against the ledger. A stale one
  // is not a payment, and is counted and told apart from those.
  void Shows(bool isRight, const std::string& what);
  // The process ends, in whatever way.
  void End();

  // The most that an offline payment may bring now, once or doubled, for an income of `rate`.
  double OfflineAllowance(LocalTime now, double rate) const;

  const MoneyTally& tally() const { return tally_; }
  const MoneyClock& clock() const { return clock_; }
  // Since the last time: what was unexplained, and what was shown stale.
  std::vector<std::string> TakeFaults();
  std::vector<std::string> TakeStale() { return std::exchange(stale_, {}); }

 private:
  struct Unlock {
    double coins;
    bool isDragon, isPaid = false;
  };
  struct CoinFish {
    double pay, formerPay;
    bool isVideoPaid = false, isLapPaid = false;
    int spills;

    bool Pays(double coins, const MoneyReferee& referee) const {
      return referee.IsClose(coins, pay) || referee.IsClose(coins, formerPay);
    }
  };
  struct Offer {
    double coins;
    bool isPaid = false;
  };
  // A video that the game asked for, with the offers that were in front of the player then.
  struct Video {
    int video;
    bool isWatched = false, isUsed = false;
    double expires = 0;
    std::optional<size_t> unlock, coinFish, coinOffer;
  };
  struct Coupon {
    int most;
    double expires;
  };

  std::optional<MoneySource> PaysOffer(const Video& video, double coins, bool isPacket);

  void Accrue(double gameSeconds);
  void OpenSources(const Game& before, const Game& after);
  void MovePond(const Game& before, const Game& after);
  std::optional<MoneySource> Explain(const Game& before, const Game& after,
                                     const MoneySight& sight);
  bool IsPurchase(const Game& before, const Game& after, double coins) const;
  bool PaysLap(const Game& before, double coins, const MoneySight& sight);
  bool PaysSale(const Game& before, const Game& after, double coins) const;
  bool PaysSpill(double coins);
  std::optional<MoneySource> PaysUnlock(double coins);
  std::optional<MoneySource> PaysByVideo(double coins, double gameSeconds, bool isPacket);
  bool PaysGift(double coins);
  std::optional<bool> PaysOffline(const Game& before, double coins, const MoneySight& sight);
  bool PaysCoupon(int packets);
  void LeaveScene();
  void Fault(std::string what);
  void Count(MoneySource source) { ++tally_.gains[static_cast<int>(source)]; }
  bool IsClose(double coins, double amount) const;

  Game game_;
  double balanceBefore_ = 0;
  MoneyClock clock_;
  MoneyTally tally_;
  std::vector<std::string> faults_, stale_;

  // By cell: the coins of laps that the fish in the pond may have earned and not yet been paid.
  std::array<double, kCellCount> lapCoins_{};
  double accruedAt_ = 0;
  bool isRunning_ = false, isInScene_ = false;
  double absenceRate_ = 0;
  MoneySight lastSight_;
  std::optional<double> offlineOffer_;

  std::vector<Unlock> unlocks_;
  std::vector<CoinFish> coinFish_;
  std::vector<Offer> coinOffers_, coinGifts_;
  std::deque<Video> videos_;
  std::vector<Coupon> coupons_;
  // Merge targets and level awards whose packet has not yet been asked for, and until when the
  // videos that were watched may bring one.
  int mergeTargetsOwed_ = 0, levelAwardsOwed_ = 0;
  std::vector<double> packetVideos_;
};

}  // namespace soak
