// The real game's share of the processor: its logic and its draw list, without SDL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <tuple>

#include "allocations.h"
#include "driver/driver.h"
#include "driver/late_game.h"
#include "engine/core/stage.h"
#include "engine/draw/draw_list.h"
#include "framework/saves/game_save.h"
#include "framework/saves/stored_record.h"

namespace {

constexpr Vec2 kWindow{540, 960};
constexpr double kFrameMs = 1000.0 / 60;
// A fish's lap takes about ten seconds, and a window pops in within half of one.
constexpr int kLapFrames = 600, kPopFrames = 30;

double ThreadMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A few fish on the board and none in the pond, so that no lap is paid and saved: the beat that
// keeps the quit time is all that writes.
void StartIdleBoard(Driver& game) {
  GameSave::SaveData save;
  save.isTutorial = true;
  save.unLockLevel = 5;
  save.levelNowList = {1, 2, 3, 4, kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell};
  game.Store(RecordKey<GameSave::SaveData>("game"), json::Write(save));
  game.StoreInt("Signin", 1);
  game.Service("newUser", "false");
  game.Clock("2026-03-01T10:00:00");
  game.Start();
  game.Wait(15);
}

struct LateGame : Driver {
  explicit LateGame(void (*start)(Driver&) = StartLateGame) : Driver({.seed = 1}) { start(*this); }

  // Returns the milliseconds that it took.
  double DrawFrames(int frames) {
    const double start = ThreadMs();
    for (int frame = 0; frame < frames; ++frame) {
      Frames();
      list.Build(kWindow);
    }
    return ThreadMs() - start;
  }

  DrawList list;
};

// The mean of all frames, those with a leap, a payment and a save included.
void MainScreenFrame(benchmark::State& state) {
  LateGame game;
  game.DrawFrames(2 * kLapFrames);
  int drawCalls = 0;
  double ms = 0;
  for (auto _ : state) {
    ms += game.DrawFrames(1);
    drawCalls = std::max(drawCalls, game.list.DrawCalls());
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters = {{"frame_percent", 100 * ms / frames / kFrameMs},
                    {"draw_calls", drawCalls},
                    {"quads", static_cast<double>(game.list.Geometry().Quads().size())}};
}

void ListActive(const Object& parent, std::vector<const Object*>& active) {
  for (const Object& child : parent.ChildView()) {
    if (child.IsActiveInTree()) ListActive(*active.emplace_back(&child), active);
  }
}

// What an event leaves changed, and mere movement does not.
auto TracesOfEvents(const Driver& game) {
  std::vector<const Object*> active;
  for (const Object* root : Stage::Current().Roots()) ListActive(*root, active);
  const Application::Stats live = game.Stats();
  return std::tuple(active, game.Texts(), live.objects, live.tweens, live.routines);
}

// The frames in which nothing appears, vanishes, starts, ends or is rewritten. The few in which a
// picture is seen at a new size for the first time, and so is rasterised, are counted apart.
void QuietFrames(benchmark::State& state, void (*start)(Driver&)) {
  LateGame game(start);
  game.DrawFrames(2 * kLapFrames);
  double quiet = 0, rasterising = 0, allocations = 0;
  for (auto _ : state) {
    const auto traces = TracesOfEvents(game);
    const long long before = AllocationCounter::Total();
    game.DrawFrames(1);
    const long long made = AllocationCounter::Total() - before;
    if (TracesOfEvents(game) != traces || !game.Calls().empty()) continue;
    if (!game.list.Textures().Uploads().empty()) {
      ++rasterising;
      continue;
    }
    ++quiet;
    allocations += static_cast<double>(made);
  }
  state.counters = {
      {"quiet_frames", quiet}, {"rasterising_frames", rasterising}, {"allocations", allocations}};
}

// All that opening it and popping it in adds to the main screen's frames, in a game just started.
double FirstOpeningMs(const std::string& window) {
  LateGame game;
  game.DrawFrames(kPopFrames);
  const double without = game.DrawFrames(kPopFrames);
  const double start = ThreadMs();
  game.Open(window);
  game.list.Build(kWindow);
  game.DrawFrames(kPopFrames - 1);
  return ThreadMs() - start - without;
}

// The best of three tries at each window, and the worst of the windows.
void FirstOpening(benchmark::State& state) {
  std::vector<std::pair<double, std::string>> costs;
  for (auto _ : state) {
    for (const std::string& window : Driver::Catalog()) {
      costs.emplace_back(
          std::min({FirstOpeningMs(window), FirstOpeningMs(window), FirstOpeningMs(window)}),
          window);
    }
  }
  std::ranges::sort(costs);
  state.SetLabel("worst: " + costs.back().second);
  state.counters = {{"windows", static_cast<double>(costs.size())},
                    {"median_frames", costs[costs.size() / 2].first / kFrameMs},
                    {"worst_frames", costs.back().first / kFrameMs}};
}

BENCHMARK(MainScreenFrame)->Iterations(20 * kLapFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(QuietFrames, LateGame, StartLateGame)
    ->Iterations(20 * kLapFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(QuietFrames, IdleBoard, StartIdleBoard)
    ->Iterations(20 * kLapFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstOpening)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
