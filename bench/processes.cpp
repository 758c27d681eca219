// Start-up time and memory: the game's process beside that of a bare window.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "driver/driver.h"
#include "driver/late_game.h"

namespace {

struct Outcome {
  // Up to the last number read, so the time that the process takes to exit is not in it.
  double millisecondsToReport = 0;
  std::vector<double> megabytes;
};

// Runs a program of probes/ to its end.
Outcome Probe(std::string_view program, std::string_view arguments = "") {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // exec puts the program in the shell's place, so no shell waits beside it and pclose gets the
  // program's own status.
  FILE* output = popen(fmt::format("exec '{}' {}", program, arguments).c_str(), "r");
  Outcome outcome;
  // fscanf blocks until a number arrives, so the clock is read as each is reported. A null output
  // skips the loop, and the end of the output or a word that is no number ends it.
  for (double number = 0; output && std::fscanf(output, "%lf", &number) == 1;) {
    outcome.megabytes.push_back(number);
    outcome.millisecondsToReport =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  // The null check comes first because pclose needs an open stream. A program that exits well but
  // reports nothing counts as failed too, so callers may use front() and back() unchecked.
  if (!output || pclose(output) != 0 || outcome.megabytes.empty()) {
    throw std::runtime_error(fmt::format("{} {} failed", program, arguments));
  }
  return outcome;
}

// In turns, and the best of each, since a busy machine only ever adds time.
void FirstFrame(benchmark::State& state) {
  Driver player({});
  // The late game must be in the folder before the first probe is pointed at it.
  StoreLateGame(player);
  const std::string arguments = fmt::format("first-frame '{}'", player.DataDir());
  double bare = HUGE_VAL, game = HUGE_VAL;
  for (auto _ : state) {
    bare = std::min(bare, Probe(BARE_WINDOW).millisecondsToReport);
    game = std::min(game, Probe(GAME_PROBE, arguments).millisecondsToReport);
  }
  state.counters = {{"bare_ms", bare}, {"game_ms", game}, {"ratio", game / bare}};
}

void PeakMemory(benchmark::State& state, const char* trial) {
  for (auto _ : state) {
    const double bare = Probe(BARE_WINDOW).megabytes.front();
    const double game = Probe(GAME_PROBE, trial).megabytes.front();
    state.counters = {{"bare_mb", bare}, {"above_mb", game - bare}};
  }
}

void MemoryOverAnHour(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<double> held = Probe(GAME_PROBE, "hour").megabytes;
    // The trial reports twice, after five minutes and an hour later: 70 and then 70.5 would give a
    // growth of 0.5.
    state.counters = {{"start_mb", held.front()}, {"growth_mb", held.back() - held.front()}};
  }
}

// The count is fixed, as the library would otherwise choose one to fill its minimum time.
BENCHMARK(FirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, MainScreen, "main-screen")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PeakMemory, EveryWindow, "every-window")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOverAnHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
