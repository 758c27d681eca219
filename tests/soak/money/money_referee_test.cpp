#include "soak/money/money_referee.h"

#include <cmath>
#include <functional>

#include "game/board/board_rules.h"
#include "game/popups/popup_rules.h"
#include "support/engine_test.h"

namespace soak {
namespace {

using Game = MoneyReferee::Game;
using Step = simulator::VideoNews::Step;

constexpr int kPondLevel = 6;
constexpr double kMinute = 60, kHour = 60 * kMinute;

// A player at 10:00 with one fish in the pond, told as what the referee hears.
class Story {
 public:
  Story() { referee_.Begin(game_, kTen); }

  static Game Opening() {
    Game game{.unLockLevel = 9, .coins = 1000};
    game.levelNowList[0] = kPondLevel;
    board::SendToPond(game, {0, kPondLevel});
    return game;
  }

  // The referee sees the main screen, `seconds` of game time into the run, at the wall clock's
  // `minutes` past ten.
  void Play(double minutes, double seconds, MoneySight sight = {}) {
    sight.now = kTen.PlusSeconds(minutes * kMinute);
    sight.gameSeconds = seconds;
    sight.isPlaying = true;
    last_ = sight;
    referee_.Look(sight);
  }
  void Pay(double coins, int packets = 0) {
    game_.coins += coins;
    game_.fakeRPNum += packets;
    referee_.Saved(game_, last_);
  }
  void Lap() { Pay(board::LapIncome(kPondLevel), 1); }
  void Unlock() {
    ++game_.unLockLevel;
    referee_.Saved(game_, last_);
  }
  void Video(int video, Step step, bool paysCoins = false) {
    referee_.Heard({.video = video, .step = step, .paysCoins = paysCoins}, last_.gameSeconds);
  }
  // The process ends, and starts again on what it saved, at the wall clock's `minutes` past ten.
  void Restart(double minutes) {
    referee_.End();
    referee_.Begin(game_, kTen.PlusSeconds(minutes * kMinute));
  }
  // The popup pays for the absence that it measured.
  void PayAbsence(double seconds, int times = 1) {
    MoneySight open = last_;
    open.offlineOffer = std::floor(board::PondIncome(game_) * seconds * 0.5);
    Play((last_.now.ms - kTen.ms) / 1000.0 / kMinute, last_.gameSeconds, open);
    Pay(times * *open.offlineOffer);
  }

  std::vector<std::string> Faults() { return referee_.TakeFaults(); }

 private:
  const LocalTime kTen = LocalTime::From({2026, 3, 1, 10});
  Game game_ = Opening();
  MoneyReferee referee_{game_};
  MoneySight last_;
};

struct Case {
  const char* story;
  std::function<void(Story&)> tell;
  int faults;
};

using MoneyRefereeTest = EngineTest;

TEST_F(MoneyRefereeTest, ExplainsEveryGainAndRefusesTheRest) {
  const double lapSeconds = board::LapSeconds(kPondLevel);
  const Case cases[] = {
      {"laps at their pace",
       [&](Story& s) {
         for (int lap = 1; lap <= 20; ++lap) {
           s.Play(lap * lapSeconds / kMinute, lap * lapSeconds);
           s.Lap();
         }
       },
       0},
      {"a lap paid twice",
       [&](Story& s) {
         s.Play(0, 0);
         s.Play(lapSeconds / kMinute, lapSeconds);
         s.Lap();
         s.Lap();
       },
       1},
      {"coins from nowhere",
       [](Story& s) {
         s.Play(0, 0);
         s.Pay(123);
       },
       1},
      {"a red packet from nowhere",
       [](Story& s) {
         s.Play(0, 0);
         s.Pay(0, 10000);
       },
       1},
      {"an unlock paid in coins, or by a video",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Pay(rules::UnlockCoins(10));
         s.Unlock();
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(0, 10000);
       },
       0},
      {"a late video that pays the unlock which the coins paid",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Video(1, Step::kAsked);
         s.Pay(rules::UnlockCoins(10));
         s.Unlock();
         s.Play(0.5, 30);
         s.Video(1, Step::kWatched);
         s.Pay(0, 10000);
       },
       1},
      {"an unlock that two videos pay",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Video(1, Step::kAsked);
         s.Video(2, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(0, 10000);
         s.Video(2, Step::kWatched);
         s.Pay(0, 10000);
       },
       1},
      {"a video paid after its answer was dropped",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kUnwatched);
         s.Pay(0, 10000);
       },
       1},
      {"an absence paid once, in double",
       [](Story& s) {
         s.Play(0, 0);
         s.Restart(120);
         s.Play(120, 2.5);
         s.PayAbsence(2 * kHour, 2);
       },
       0},
      {"an absence that overlaps play",
       [&](Story& s) {
         s.Play(0, 0);
         s.Play(30, 30 * kMinute - 1);
         s.Lap();
         s.Restart(150);
         s.Play(150, 2.5);
         s.PayAbsence(2.5 * kHour);
       },
       1},
      {"a clock set back, and then an absence paid twice",
       [](Story& s) {
         s.Play(0, 0);
         s.Restart(-3 * 24 * 60);
         s.Play(-3 * 24 * 60, 2.5);
         s.PayAbsence(kMinute);
         s.Restart(24 * 60);
         s.Play(24 * 60, 2.5);
         s.PayAbsence(24 * kHour);
         s.PayAbsence(24 * kHour);
       },
       2},
  };
  for (const Case& each : cases) {
    Story story;
    each.tell(story);
    const std::vector<std::string> faults = story.Faults();
    EXPECT_EQ(std::ssize(faults), each.faults)
        << each.story << ": " << testing::PrintToString(faults);
  }
}

}  // namespace
}  // namespace soak
