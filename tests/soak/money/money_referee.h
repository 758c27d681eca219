// The money referee: every coin, red packet and second of absence that the game pays has to come
// from a source that explains it, and each source pays once. It hears what the game saved, what
// the simulated service did and what a player could see, and never takes the game's word for why.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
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
  // The game's clock, and the machine's, which a stall moves on as it does not move the game's.
  double gameSeconds = 0, realSeconds = 0;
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
  // The label of the withdrawal tip's one button, while the tip is open.
  std::string tipAction;
  // The red-bag manager is in the false mode, in which its videos are paid in red packets.
  bool isFalseMode = false;
  // The rows selected in the withdrawal window's panels, in fen, while it is open: the tier of the
  // true panel and the item of the false one.
  std::optional<int> tierFen, itemFen;
  // In the step that lifted a finger: the path of the object that it pressed, where the control
  // that acts is, wherever it was lifted.
  std::string touched;
  // The windows that are open, bottom first, without the overlays that wait for a video or tell
  // of something. The last is the one whose buttons a player touches.
  std::vector<std::string> windows;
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

// What became of the rewarded videos that the service reports watched to their end, and of the
// requests that the game refused at once.
struct VideoTally {
  long long watched = 0, paid = 0, movedOn = 0, refused = 0, unaccounted = 0;
};

struct MoneyTally {
  std::array<long long, static_cast<int>(MoneySource::kCount)> gains{};
  long long purchases = 0, withdrawals = 0, balancesShown = 0, staleBalances = 0, unexplained = 0;
  VideoTally videos;

  long long Gains() const;
  int Sources() const;
  void Add(const MoneyTally& other);
  // "money: N gains from M sources, U unexplained".
  std::string Line() const;
  // "videos: W watched, P paid, M moved on, R refused, U unaccounted".
  std::string VideoLine() const;
  // A gain that no source explains, a video that paid the wrong request or nothing, or a balance
  // that shows less or more than the ledger holds.
  bool HasFaults() const { return unexplained > 0 || staleBalances > 0 || videos.unaccounted > 0; }
  // What the faults were, for a trial that fails at them.
  std::string Faults() const;
  // The gains by source, as "lap 120, sale 3".
  std::string Details() const;
};

// What must outlive the process, when a trial kills it: the times that an absence is measured by.
struct MoneyClock {
  // Local milliseconds: when the game was last seen on its main screen, where the pond earns, and
  // when it last saved there.
  std::int64_t lastPlayed = 0, lastSaved = 0;
  // Absence that no offline payment has yet paid for, and the seconds at the end of each sitting
  // that a save did not see.
  double unpaidSeconds = 0, unsavedSeconds = 0;
  // The seconds of play, by the frames, since the last save.
  double playedSinceSave = 0;
  bool hasPlayed = false;

  // The process has ended, however: the time since its last save is added to the unsaved, as far
  // as the quit time that the game notes between saves can be behind, and with whatever the clock
  // was set forward by meanwhile.
  void Close();

  RECORD_FIELDS(lastPlayed, lastSaved, unpaidSeconds, unsavedSeconds, playedSinceSave, hasPlayed)
};

// A request for a withdrawal: of `fen` from the coins or the red packets, or of an amount that the
// service chooses.
struct WithdrawalAsked {
  std::optional<int> fen;
  bool isPackets = false;
};

class MoneyReferee {
 public:
  using Game = GameSave::SaveData;

  // The seconds of an ending that a kill may cost the quit time, on top of those since the last
  // save.
  static constexpr double kFewSeconds = 3;
  // How often the game notes the time while it runs, so that a kill costs an absence no more.
  static constexpr double kBeatSeconds = 5;
  // A request that the service has not answered in this long is given up by the game, and an
  // answer after it pays nothing.
  static constexpr double kGiveUpSeconds = 5 * 60;

  // Opens the account on what was stored before the first start, which Begin then starts.
  explicit MoneyReferee(const Game& opening, MoneyClock clock = {});

  // A process starts, at its first frame, on the stored game, which has to be what was saved last.
  void Begin(const Game& stored, LocalTime now);
  // Once a frame, or as often as the player looks.
  void Look(const MoneySight& sight);
  // Each save of the game, as it happens.
  void Saved(const Game& game, const MoneySight& sight);
  // What became of a video, with what a player sees as the service tells it.
  void Heard(const simulator::VideoNews& news, const MoneySight& sight);
  // A touch asked for a video and was told at once to try again later, with no request made.
  void Refused(double gameSeconds);
  // A request for a red packet of the service's own.
  void AskedForPacket(double gameSeconds);
  // A request to the service for a withdrawal, which a withdrawal's video brings as it answers.
  void AskedToWithdraw(double gameSeconds, WithdrawalAsked asked = {});
  // A withdrawal asked for while the service had not yet answered the one before.
  void WithdrewTwice(const std::string& what);
  // A success window, against the withdrawal that the service made.
  void Celebrated(bool isRight, const std::string& what);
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
  // Since the last time: what was unexplained or unaccounted for, and what was shown stale.
  std::vector<std::string> TakeFaults();
  std::vector<std::string> TakeStale() { return std::exchange(stale_, {}); }

 private:
  // What a scene that has been made again offered is gone, and only the videos that it asked for
  // may still pay for it.
  struct Unlock {
    double coins;
    bool isDragon, isPaid = false, isGone = false;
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
  // A video that the game asked for, with the window in front of the player then, which showing of
  // it that was, and the offers that it held.
  struct Video {
    int video;
    bool isWatched = false, isUsed = false;
    double expires = 0;
    std::optional<size_t> unlock, coinFish, coinOffer;
    std::string window;
    int showing = 0;
    double askedAt = 0, answeredAt = 0;
    // A plain video is paid by the game alone; the service pays for the others itself.
    bool isPlain = false;
    // The scene was made again since it was asked for, and with it every window.
    bool isOrphan = false;
    // By the machine's clock: a request given up by the game, whose answer the next request may
    // hear, or one that heard such an answer.
    double askedReal = 0, answeredReal = 0;
    bool isCrossed = false;
    // Its answer brings exactly one withdrawal request (a withdrawal's video), or none (the
    // withdrawal window's gain video).
    bool isWithdrawal = false, isGain = false;
    // Its answer is owed the coupon window, which has been seen since.
    bool isCoupon = false, hasCoupon = false;
    // Asked for in the false mode, in which the cash windows' videos are paid in red packets.
    bool isFalseMode = false;
    // The rows selected in the withdrawal window as it was asked for, which alone it withdraws.
    std::optional<int> tierFen, itemFen;
    // The window that it withdraws for has closed since; or the red bag, which purchases reopen,
    // has been shown again, by the game or the player, and its answer may pay or not.
    bool isClosed = false, isLoose = false;
    // The window whose offer it was, when another window asked: the tip asks for the withdrawal
    // window's withdrawal.
    std::string owner;
    int ownerShowing = 0;
  };
  struct Coupon {
    int most;
    double expires;
  };

  std::optional<MoneySource> PaysOffer(const Video& video, double coins, bool isPacket);
  bool IsMovedOn(const Video& video) const;
  static bool IsStray(const Video& video);
  // The request whose callback the answer reaches.
  Video* OwnerOf(Video& answer);
  bool MayBringPacket(const Video& video) const;
  bool OwesPacket(const Video& video) const;
  void Judge(Video& video, const MoneySight& sight);
  void NoteWindows(const MoneySight& sight);
  // Once the time for its answer to act has passed: what became of a watched video.
  void Settle(const Video& video);
  void Account(const Video& video);
  void Unaccounted(std::string what);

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
  void ComeBack(const MoneySight& sight);
  void CheckAbsencePaid(const MoneySight& sight);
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
  double accruedAt_ = 0, lookedAt_ = 0;
  bool isRunning_ = false, isInScene_ = false;
  double absenceRate_ = 0;
  MoneySight lastSight_;
  std::optional<double> offlineOffer_;

  std::vector<Unlock> unlocks_;
  std::vector<CoinFish> coinFish_;
  std::vector<Offer> coinOffers_, coinGifts_;
  std::deque<Video> videos_;
  std::vector<Coupon> coupons_;
  // By window: how often it has been shown, and which are open.
  std::map<std::string, int> showings_;
  std::vector<std::string> openWindows_;
  // Merge targets and level awards whose packet has not yet been asked for, and until when the
  // apps that were installed in the false mode may bring one each.
  int mergeTargetsOwed_ = 0, levelAwardsOwed_ = 0;
  std::vector<double> installs_;
  // Since when the player has been away from the main screen in this process, by the wall clock
  // and the game's, and the absence that the next offline offer has to pay at least.
  std::optional<std::pair<std::int64_t, double>> awaySince_;
  double absenceOwed_ = 0, comeBackAt_ = 0;
};

}  // namespace soak
