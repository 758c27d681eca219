// Feeds the money referee from a game that a driver runs: the saves as they happen, the videos of
// the simulated service, the requests that the game sends it, and what a player sees.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/store.h"
#include "soak/money/money_referee.h"

namespace soak {

class MoneyWatch {
 public:
  explicit MoneyWatch(MoneyClock clock = {}) : clock_(clock) {}

  // In the driver's beforeLaunch. The first start opens the account on what is stored. Every save
  // is also handed on to `alsoTell`.
  void Launched(std::function<void(const Store::Write&)> alsoTell = nullptr);
  // After each step of play, with the Java calls that it made. Notices when the game has ended.
  void Look(bool isRunning, const std::vector<std::string>& calls);

  // Null before the first start.
  const MoneyReferee* referee() const { return referee_ ? &*referee_ : nullptr; }
  MoneyTally tally() const { return referee_ ? referee_->tally() : MoneyTally(); }
  std::vector<std::string> TakeFaults();
  std::vector<std::string> TakeStale();
  // A script line: one that sets the service's coins or red packets, which the game is not told
  // of, or its latency or the outcome of its withdrawals.
  void SetByHand(const std::string& line);
  // Before a step that lifts a finger: the path of the object that it pressed, which the videos
  // that the step asks for were asked by. Until the next Look.
  void Touching(std::string path) { touched_ = std::move(path); }

 private:
  struct Request {
    std::optional<int> fen;
    bool isPackets = false;
  };

  void Hear(const Store::Write& write);
  void AskedToWithdraw(const std::string& call, double gameSeconds);
  void CheckSuccess(bool isPlaying);
  void CheckWithdrawals(const simulator::Ledger& ledger);
  void CheckBalances(const simulator::Ledger& ledger, double gameSeconds);
  static bool IsBoardClear();
  static int CountTryLaterToasts();

  MoneyClock clock_;
  std::optional<MoneyReferee> referee_;
  bool isRunning_ = false, isStarting_ = false;
  MoneyReferee::Game stored_;
  std::string touched_;
  std::vector<Request> requests_;
  size_t withdrawalsSeen_ = 0;
  // The service's latency and the outcome of its withdrawals, as the script last set them, and
  // until when the last withdrawal asked for is owed its answer.
  double latency_ = 0.05;
  std::string withdrawOutcome_ = "ok";
  std::optional<double> inFlightUntil_;
  // The success window's text as last seen, and the withdrawals that the last one showed.
  std::string successShown_;
  size_t celebratedSeen_ = 0;
  int looksToLedger_ = 0;
  // Those on screen at the last look: a new one is a request refused.
  int tryLaterToasts_ = 0;
  // The balances as last read, and since when they have stood still.
  std::array<std::int64_t, 2> balances_{};
  double stillSince_ = 0;
  // By purse, coins and red packets: set by hand since the run began. A total of what was set
  // cannot tell, since a balance may be set back to what it was.
  std::optional<std::array<bool, 2>> setByHand_;
};

// What a player sees of the money now.
MoneySight SeeMoney();

}  // namespace soak
