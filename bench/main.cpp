// Runs the benchmarks, and ends with each figure that the project promises beside its target.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A count comes out the same on any machine, so it can hold every change to its target; a
// measure, of time or memory, depends on the machine and on what else runs on it.
enum Kind { kCount, kMeasure };

// A figure is named "benchmark counter", or "benchmark time" for the time of one iteration.
struct Target {
  Kind kind;
  const char* what;
  double most;
  const char* figure;
  const char* dividedBy = nullptr;
};

constexpr Target kTargets[] = {
    {kMeasure, "Main screen: % of a 60 Hz frame", 1, "MainScreenFrame frame_percent"},
    {kCount, "Main screen: allocations in frames with no event", 0,
     "QuietFrames/LateGame allocations"},
    {kCount, "Empty pond: allocations in frames with no event", 0,
     "QuietFrames/IdleBoard allocations"},
    {kCount, "Main screen: draw calls", 40, "MainScreenFrame draw_calls"},
    {kMeasure, "Slowest window to open: 60 Hz frames", 2, "FirstOpening worst_frames"},
    {kMeasure, "First frame: times a bare window's", 2, "FirstFrame ratio"},
    {kMeasure, "Peak memory, main screen: MB above a bare window", 60,
     "PeakMemory/MainScreen above_mb"},
    {kMeasure, "Peak memory, every window: MB above a bare window", 60,
     "PeakMemory/EveryWindow above_mb"},
    {kMeasure, "Memory gained in an hour: MB", 1, "MemoryOverAnHour growth_mb"},
    {kMeasure, "2,000 tweens: times a plain loop", 4, "Tweens time", "TweensPlainLoop time"},
    {kCount, "2,000 tweens: allocations", 0, "Tweens allocations"},
    {kCount, "100 widgets at rest: allocations", 0, "QuietWidgets allocations"},
    {kMeasure, "2,000 sprites: times raw geometry", 1.15, "Sprites time",
     "SpritesRawGeometry time"},
};

// The benchmark that makes a figure: the name before its space.
std::string_view BenchmarkOf(std::string_view figure) { return figure.substr(0, figure.find(' ')); }

// Only the benchmarks that make the counts.
std::string CountsFilter() {
  std::vector<std::string_view> names;
  for (const Target& target : kTargets) {
    const std::string_view name = BenchmarkOf(target.figure);
    if (target.kind == kCount && std::ranges::find(names, name) == names.end()) {
      names.push_back(name);
    }
  }
  return fmt::format("--benchmark_filter=^({})(/|$)", fmt::join(names, "|"));
}

class Reporter : public benchmark::ConsoleReporter {
 public:
  explicit Reporter(bool onlyCounts) : ConsoleReporter(OO_None), onlyCounts_(onlyCounts) {}

  // With only the counts, each must have been made and met.
  bool HasMissed() const { return hasMissed_; }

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
    for (const auto& [kind, what, most, figure, dividedBy] : kTargets) {
      if (onlyCounts_ && kind != kCount) continue;
      if (!figures_.contains(figure) || (dividedBy && !figures_.contains(dividedBy))) {
        if (onlyCounts_) fmt::print("{:<52}{:>9}{:>9}  MISSED\n", what, "none", most);
        hasMissed_ = hasMissed_ || onlyCounts_;
        continue;
      }
      const double value = figures_[figure] / (dividedBy ? figures_[dividedBy] : 1);
      fmt::print("{:<52}{:>9.2f}{:>9}  {}\n", what, value, most, value <= most ? "met" : "MISSED");
      hasMissed_ = hasMissed_ || (onlyCounts_ && value > most);
    }
  }

 private:
  bool onlyCounts_;
  bool hasMissed_ = false;
  std::map<std::string, double> figures_;
};

}  // namespace

// --counts runs only the benchmarks whose figures are counts, and fails when one misses.
int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  const auto counts = std::ranges::find(arguments, std::string_view("--counts"));
  const bool onlyCounts = counts != arguments.end();
  std::string filter = CountsFilter();
  if (onlyCounts) *counts = filter.data();
  argc = static_cast<int>(arguments.size());

  // The table is for people, so a format that is asked for is left alone.
  const bool asksForFormat = std::ranges::any_of(arguments, [](std::string_view argument) {
    return argument.starts_with("--benchmark_format");
  });
  benchmark::Initialize(&argc, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) return EXIT_FAILURE;
  Reporter reporter(onlyCounts);
  benchmark::RunSpecifiedBenchmarks(asksForFormat ? nullptr : &reporter);
  return reporter.HasMissed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
