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
#include "simulator/ledger/ledger.h"
#include "soak/kills/busy_player.h"
#include "soak/kills/child_process.h"
#include "support/temp_folder.h"

namespace {

constexpr int kKillsPerPlayer = 50;
constexpr int kMostSavesPerRun = 80;
constexpr float kLongestAbsence = 8 * 3600;
constexpr int kLoadingFrames = 12;

// The playing process tells of each save in two lines, "saving STORE KEY JSON" and "saved".
constexpr std::string_view kSaving = "saving", kSaved = "saved", kGap = "\t";

// One player's data folder, and what it has to hold.
class Career {
 public:
  Career(Random& random, KillTally& tally) : random_(random), tally_(tally) {}

  void PlayUntilKilled() {
    clock_ = clock_.PlusSeconds(random_.Range(0.0f, kLongestAbsence));
    const int seed = random_.Range(0, std::numeric_limits<int>::max());
    const ChildReport report = RunInChild([&] { Play(seed); });
    for (const std::string& line : report.lines) Hear(line);
    if (!report.wasKilled) throw Error("the playing process ended before it was killed");
    ++tally_.kills;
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

    Driver game({.dataDir = folder_.Path(), .seed = seed, .beforeLaunch = [&] {
                   Store::ObserveWrites(tell);
                 }});
    game.Clock(clock_.Text());
    if (savesToFuse == 0) KillSelfAfter(fuse);
    while (true) {
      if (!game.IsRunning()) game.Start();
      MakeBusyMove(game, random);
    }
  }

  void Hear(const std::string& line) {
    if (line == kSaved) {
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
    ledger_ = json::Read<simulator::Ledger>(service.GetString("ledger")).value_or(ledger_);
  }

  // Every fish is there again, on the board or in the pond, and no coin is missing.
  void Restart(const std::string& folder) const {
    Driver game({.dataDir = folder, .seed = 1});
    game.StoreInt("Signin", 1);
    game.Clock(clock_.Text());
    game.Start();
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
