// Runs the benchmarks, and ends with each figure that the project promises beside its target.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// A figure is named "benchmark counter", or "benchmark time" for the time of one iteration.
struct Target {
  const char* what;
  double most;
  const char* figure;
  const char* dividedBy = nullptr;
};

constexpr Target kTargets[] = {
    {"Main screen: % of a 60 Hz frame", 1, "MainScreenFrame frame_percent"},
    {"Main screen: allocations in frames with no event", 0, "QuietFrames allocations"},
    {"Main screen: draw calls", 40, "MainScreenFrame draw_calls"},
    {"Slowest window to open: 60 Hz frames", 2, "FirstOpening worst_frames"},
    {"First frame: times a bare window's", 2, "FirstFrame ratio"},
    {"Peak memory, main screen: MB above a bare window", 60, "PeakMemory/MainScreen above_mb"},
    {"Peak memory, every window: MB above a bare window", 60, "PeakMemory/EveryWindow above_mb"},
    {"Memory gained in an hour: MB", 1, "MemoryOverAnHour growth_mb"},
    {"2,000 tweens: times a plain loop", 4, "Tweens time", "TweensPlainLoop time"},
    {"2,000 tweens: allocations", 0, "Tweens allocations"},
    {"2,000 sprites: times raw geometry", 1.15, "Sprites time", "SpritesRawGeometry time"},
};

class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string& name = run.run_name.function_name;
      figures_[name + " time"] = run.GetAdjustedRealTime();
      for (const auto& [counter, value] : run.counters) figures_[name + " " + counter] = value;
    }
  }

  // Leaves out the targets whose benchmarks have not run.
  void Finalize() override {
    fmt::print("\n{:<52}{:>9}{:>9}\n", "", "measured", "at most");
    for (const auto& [what, most, figure, dividedBy] : kTargets) {
      if (!figures_.contains(figure) || (dividedBy && !figures_.contains(dividedBy))) continue;
      const double value = figures_[figure] / (dividedBy ? figures_[dividedBy] : 1);
      fmt::print("{:<52}{:>9.2f}{:>9}  {}\n", what, value, most, value <= most ? "met" : "MISSED");
    }
  }

 private:
  std::map<std::string, double> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  // The table is for people, so a format that is asked for is left alone.
  const bool asksForFormat = std::any_of(argv, argv + argc, [](std::string_view argument) {
    return argument.starts_with("--benchmark_format");
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(asksForFormat ? nullptr : &reporter);
}
