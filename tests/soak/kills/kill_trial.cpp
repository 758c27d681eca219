#include "soak/kills/kill_trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "driver/driver.h"
#include "engine/core/error.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/strings.h"
#include "framework/saves/game_save.h"
#include "framework/saves/stored_record.h"
#include "game/board/board_rules.h"
#include "game/popups/coin_gifts.h"
#include "simulator/ledger/ledger.h"
#include "simulator/simulator.h"
#include "soak/kills/busy_player.h"
#include "soak/kills/child_process.h"
#include "soak/money/money_watch.h"
#include "support/temp_folder.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr int kKillsPerPlayer = 50;
constexpr int kMostSavesPerRun = 80;
constexpr float kLongestAbsence = 8 * 3600;
constexpr int kLoadingFrames = 12;
constexpr int kMovesPerEnding = 40;

// The playing process tells of each save in two lines, "saving STORE KEY JSON" and "saved"; after
// each move, of its money in "money CLOCK GAINS PURCHASES WITHDRAWALS BALANCES STALE VIDEOS"; of
// each payment that no source explains, and each video unaccounted for, in "unexplained WHAT"; and
// of each balance shown behind the ledger in "stale WHAT".
constexpr std::string_view kSaving = "saving", kSaved = "saved", kMoney = "money",
                           kUnexplained = "unexplained", kStale = "stale", kGap = "\t";

std::string Describe(const soak::MoneyTally& tally) {
  const soak::VideoTally& videos = tally.videos;
  return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}{6},{7},{8},{9},{10}", kGap,
                     fmt::join(tally.gains, ","), tally.purchases, tally.withdrawals,
                     tally.balancesShown, tally.staleBalances, videos.watched, videos.paid,
                     videos.movedOn, videos.refused, videos.unaccounted);
}

soak::MoneyTally ReadTally(std::string_view gains, std::string_view purchases,
                           std::string_view withdrawals, std::string_view balancesShown,
                           std::string_view staleBalances, std::string_view videoText) {
  soak::MoneyTally tally;
  const std::vector<std::string> videos = Split(videoText, ",");
  long long* const videoCounts[] = {&tally.videos.watched, &tally.videos.paid,
                                    &tally.videos.movedOn, &tally.videos.refused,
                                    &tally.videos.unaccounted};
  for (size_t i = 0; i < videos.size() && i < std::size(videoCounts); ++i) {
    *videoCounts[i] = ParseNumber<std::int64_t>(videos[i]).value_or(0);
  }
  const std::vector<std::string> counts = Split(gains, ",");
  for (size_t i = 0; i < counts.size() && i < tally.gains.size(); ++i) {
    tally.gains[i] = ParseNumber<std::int64_t>(counts[i]).value_or(0);
  }
  tally.purchases = ParseNumber<std::int64_t>(purchases).value_or(0);
  tally.withdrawals = ParseNumber<std::int64_t>(withdrawals).value_or(0);
  tally.balancesShown = ParseNumber<std::int64_t>(balancesShown).value_or(0);
  tally.staleBalances = ParseNumber<std::int64_t>(staleBalances).value_or(0);
  return tally;
}

// One player's data folder, and what it has to hold.
class Career {
 public:
  Career(Random& random, KillTally& tally) : random_(random), tally_(tally) {}

  void PlayUntilKilled() {
    clock_ = clock_.PlusSeconds(random_.Range(0.0f, kLongestAbsence));
    const int seed = random_.Range(0, std::numeric_limits<int>::max());
    const ChildReport report = RunInChild([&] { Play(seed); });
    runMoney_ = {};
    for (const std::string& line : report.lines) Hear(line);
    if (!report.wasKilled) throw Error("the playing process ended before it was killed");
    ++tally_.kills;
    tally_.money.Add(runMoney_);
    // The kill ended the sitting wherever it stood.
    moneyClock_.Close();
  }

  // On copies, so that the next run meets the files as the kill left them.
  void CheckRestart() {
    const TempFolder toRead, toStart;
    std::filesystem::copy(folder_.Path(), toRead.Path());
    std::filesystem::copy(folder_.Path(), toStart.Path());
    CheckSaves(toRead.Path());
    const ChildReport report = RunInChild([&] { Restart(toStart.Path()); });
    if (!report.hasSucceeded || !report.lines.empty()) {
      throw Error(fmt::format("the restart went wrong:\n{}", fmt::join(report.lines, "\n")));
    }
  }

  void AddUp() const {
    tally_.videos += ledger_.videos;
    tally_.withdrawals += static_cast<int>(ledger_.withdrawals.size());
    tally_.highestFish = std::max(tally_.highestFish, game_.unLockLevel + 1);
  }

 private:
  using Place = std::pair<std::string, std::string>;  // A store and a key.
  struct Save {
    Place place;
    std::string json;
  };

  // The fuse is lit at the start or at one of the saves, and burns for 1 µs to 100 ms: so kills
  // fall inside a write and inside the recovery from the last kill, as well as between saves.
  void Play(int seed) const {
    Random random(seed);
    int savesToFuse = random.Range(0, 8) == 0 ? 0 : random.Range(1, kMostSavesPerRun);
    const std::chrono::nanoseconds fuse(std::llround(std::pow(10, random.Range(3.0f, 8.0f))));
    const auto tell = [&](const Store::Write& write) {
      if (write.hasReturned) return fmt::print(stderr, "{}\n", kSaved);
      fmt::print(stderr, "{1}{0}{2}{0}{3}{0}{4}\n", kGap, kSaving, write.store, write.key,
                 write.json);
      if (--savesToFuse == 0) KillSelfAfter(fuse);
    };

    soak::MoneyWatch money(moneyClock_);
    Driver game(
        {.dataDir = folder_.Path(), .seed = seed, .beforeLaunch = [&] { money.Launched(tell); }});
    game.Clock(clock_.Text());
    if (savesToFuse == 0) KillSelfAfter(fuse);
    while (true) {
      if (!game.IsRunning()) game.Start();
      MakeBusyMove(game, random);
      // A phone also ends a game by sending it to the background, or by a quit.
      const int ending = random.Range(0, kMovesPerEnding);
      if (ending == 0 && game.IsRunning()) game.LoseFocus();
      money.Look(game.IsRunning(), game.Calls());
      if (ending == 1 && game.IsRunning()) {
        game.Quit();
        money.Look(false, {});
      }
      for (const std::string& fault : money.TakeFaults()) {
        fmt::print(stderr, "{}{}{}\n", kUnexplained, kGap, fault);
      }
      for (const std::string& stale : money.TakeStale()) {
        fmt::print(stderr, "{}{}{}\n", kStale, kGap, stale);
      }
      fmt::print(stderr, "{1}{0}{2}{0}{3}\n", kGap, kMoney, json::Write(money.referee()->clock()),
                 Describe(money.tally()));
    }
  }

  void Hear(const std::string& line) {
    if (line.starts_with(kMoney)) {
      const std::vector<std::string> words = Split(line, kGap);
      moneyClock_ = json::Read<soak::MoneyClock>(words.at(1)).value_or(moneyClock_);
      runMoney_ =
          ReadTally(words.at(2), words.at(3), words.at(4), words.at(5), words.at(6), words.at(7));
    } else if (line.starts_with(kUnexplained)) {
      throw Error(fmt::format("a fault of the money: {}", line.substr(kUnexplained.size() + 1)));
    } else if (line.starts_with(kStale)) {
      throw Error(fmt::format("a balance behind the ledger: {}", line.substr(kStale.size() + 1)));
    } else if (line == kSaved) {
      returned_[begun_.value().place] = begun_->json;
      begun_.reset();
      ++tally_.savesReturned;
    } else if (const auto words = Split(line, kGap); words[0] == kSaving) {
      begun_ = Save{{words.at(1), words.at(2)}, words.at(3)};
    } else {
      throw Error("the playing process said: " + line);
    }
  }

  void CheckSaves(const std::string& folder) {
    const Store game(folder, Store::kGameName), service(folder, "service");
    const auto found = [&](const Place& place) {
      return (place.first == Store::kGameName ? game : service).Describe(place.second);
    };

    // A save that had not returned is there whole or not at all.
    if (const std::optional<Save> save = std::exchange(begun_, {})) {
      ++tally_.killsDuringSave;
      if (found(save->place) == save->json) returned_[save->place] = save->json;
    }
    for (const auto& [place, json] : returned_) {
      if (found(place) == json) continue;
      throw Error(fmt::format("{} was saved as {} but reads back as {}", place.second, json,
                              found(place).value_or("nothing")));
    }
    const std::string gameText = game.GetString(RecordKey<GameSave::SaveData>("game"));
    game_ = json::Read<GameSave::SaveData>(gameText).value_or(GameSave::SaveData());
    const std::optional<simulator::Ledger> ledger =
        json::Read<simulator::Ledger>(service.GetString("ledger"));
    hasLedger_ = ledger.has_value();
    if (ledger) ledger_ = *ledger;
  }

  // Every fish is there again, on the board or in the pond, and no coin is missing.
  void Restart(const std::string& folder) const {
    Driver game({.dataDir = folder, .seed = 1});
    game.StoreInt("Signin", 1);
    game.Clock(clock_.Text());
    game.Start();
    const simulator::Ledger ledger = simulator::ReadLedger();
    if (hasLedger_ && (ledger.coins.balance != ledger_.coins.balance ||
                       ledger.redPackets.balance != ledger_.redPackets.balance)) {
      throw Error(fmt::format("the service holds {} coins and {} red packets, and saved {} and {}",
                              ledger.coins.balance, ledger.redPackets.balance,
                              ledger_.coins.balance, ledger_.redPackets.balance));
    }
    const auto hasLoaded = [&] { return std::ranges::count(game.Windows(), "UIGameMain") > 0; };
    for (int frame = 0; frame < kLoadingFrames && !hasLoaded(); ++frame) game.LongFrame(1);
    if (!hasLoaded()) throw Error("the main screen does not come");

    const GameSave::SaveData& live = GameSave::Data();
    for (int cell = 0; cell < kCellCount; ++cell) {
      const int stored = game_.levelNowList[cell];
      if ((IsFishLevel(stored) && live.levelNowList[cell] != stored) ||
          live.fishInPoorList[cell] != game_.fishInPoorList[cell]) {
        throw Error(fmt::format("the fish of cell {} is not the one that was saved", cell));
      }
    }
    if (live.coins < game_.coins || live.unLockLevel != game_.unLockLevel) {
      throw Error("the coins or the unlocked level are not those that were saved");
    }
    if (live.fakeRPNum < game_.fakeRPNum) {
      throw Error("the red packets are not those that were saved");
    }
    CheckOfflineOffer();
  }

  // The popup that a restart opens pays only for time that the game was not running.
  void CheckOfflineOffer() const {
    const Object* window = UIManager::Instance().object().Find("UIOffline");
    if (!window || !window->IsActive()) return;
    const double offer = window->Need<UIOffline>().coinNum;
    const soak::MoneyReferee referee(game_, moneyClock_);
    const double earned = referee.OfflineAllowance(wallclock::Now(), board::PondIncome(game_));
    if (offer > earned + 1) {
      throw Error(
          fmt::format("the restart offers {} coins for an absence that earned {}", offer, earned));
    }
  }

  Random& random_;
  KillTally& tally_;
  TempFolder folder_;
  LocalTime clock_ = LocalTime::Parse("2026-03-01T10:00:00").value();
  std::map<Place, std::string> returned_;
  std::optional<Save> begun_;
  // As the last kill left them.
  GameSave::SaveData game_;
  simulator::Ledger ledger_;
  bool hasLedger_ = false;
  // When the game was last seen running and saving, as the last run told it.
  soak::MoneyClock moneyClock_;
  soak::MoneyTally runMoney_;
};

}  // namespace

KillTally RunKillTrial(int kills, std::uint64_t seed) {
  Random random(seed);
  KillTally tally;
  while (tally.kills < kills) {
    Career career(random, tally);
    for (int run = 0; run < kKillsPerPlayer && tally.kills < kills; ++run) {
      career.PlayUntilKilled();
      career.CheckRestart();
    }
    career.AddUp();
  }
  return tally;
}
