/*
 * Plays random sittings in forked processes and adds up their figures, plays a whole game the same
 * way, and replays a saved script in this process. The parent sees nothing of a child's memory, so
 * a sitting hands back its script and report as files named by its seed, in a folder that the
 * parent owns, and its verdict as an exit status. The parent launches until its slots are full,
 * then collects an ending before each further launch.
 */
#include "soak/play/trials.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "driver/driver.h"
#include "engine/core/error.h"
#include "engine/platform/strings.h"
#include "soak/play/monkey.h"
#include "soak/play/sitting.h"
#include "support/temp_folder.h"

namespace soak {
namespace {

// A sitting that takes longer than this has hung.
constexpr unsigned kLongestSittingSeconds = 30 * 60;

// Sittings, each in a process of its own, so that the script of one that crashes is still printed.
class Sittings {
 public:
  // `play` writes its script to the stream, and raises an Error at a fault.
  template <class Play>
  void Launch(std::uint64_t seed, Play play) {
    // The child inherits a copy of any unflushed output and would print it a second time when it
    // exits.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process < 0) throw Error("cannot start another process");
    // The parent leaves here. What follows runs in the child, which ends in std::exit and does not
    // return to the caller.
    if (process > 0) return static_cast<void>(running_.emplace(process, seed));

    // The alarm's signal kills a hung child after 1800 seconds. That gives a nonzero wait status,
    // and so counts as a failure.
    alarm(kLongestSittingSeconds);
    // Temporary folders that the child makes now lie inside the parent's, and go with it even if
    // the child is killed.
    setenv("TMPDIR", folder_.Path().c_str(), 1);
    int status = 0;
    try {
      std::ofstream script(FileOf(seed, "script"));
      play(script);
    } catch (const std::exception& fault) {
      fmt::print(stderr, "seed {}: {}\n", seed, fault.what());
      // The first stream was closed as the exception left the try block, so the script is complete
      // before this line is added. The '#' lets a replay skip it.
      std::ofstream(FileOf(seed, "script"), std::ios::app) << "# " << fault.what() << '\n';
      status = 1;
    }
    // Leaves the folder to the parent, and lets the leak check run.
    std::exit(status);
  }

  struct Ending {
    std::uint64_t seed;
    bool hasPassed;
  };

  // Waits for one to end.
  Ending Collect() {
    int status = 0;
    // Children are collected as they end, not in the order of their launch. At least one must be
    // running, or there is no entry to extract.
    const std::uint64_t seed = running_.extract(wait(&status)).mapped();
    const std::string script = FileOf(seed, "script");
    if (status != 0) {
      fmt::print(stderr, "seed {} failed; its script follows on standard output\n", seed);
      std::cout << std::ifstream(script).rdbuf() << std::flush;
    }
    std::remove(script.c_str());
    return {seed, status == 0};
  }

  int Count() const { return static_cast<int>(running_.size()); }

  std::string FileOf(std::uint64_t seed, std::string_view kind) const {
    return fmt::format("{}/{}.{}", folder_.Path(), seed, kind);
  }

 private:
  TempFolder folder_;
  std::map<pid_t, std::uint64_t> running_;
};

// Copies the raw bytes. Another process reads them back, so the report must not point to memory of
// its own.
void Write(const std::string& file, const MonkeyReport& report) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(&report), sizeof report);
}

MonkeyReport ReadReport(const std::string& file) {
  MonkeyReport report;
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&report), sizeof report);
  return report;
}

void Print(const MonkeyReport& total, int failures, std::chrono::duration<double> time) {
  std::vector<std::string> seen;
  const std::vector<std::string> catalog = Driver::Catalog();
  for (size_t i = 0; i < catalog.size(); ++i) {
    if (total.windows[i]) seen.push_back(catalog[i]);
  }
  // As comments, since a script may stand before them.
  fmt::print("# monkey: {} touches in {} steps, {} failures, {:.0f} s\n", total.actions,
             total.lines, failures, time.count());
  fmt::print("# {} starts, {} returns to the main screen, {} withdrawals\n", total.starts,
             total.returns, total.withdrawals);
  fmt::print("# {} merges, {} purchases, {} sales, {} chests\n", total.board.merges,
             total.board.purchases, total.board.sales, total.board.chests);
  fmt::print("# {}\n# {}\n# {}\n", total.money.Line(), total.money.VideoLine(),
             total.money.Details());
  fmt::print("# {} windows: {}\n", seen.size(), fmt::join(seen, " "));
}

}  // namespace

bool RunMonkeyTrial(const MonkeyOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int jobs = options.jobs > 0 ? options.jobs : cores;

  fmt::print("# monkey: seeds from {}, {} at a time\n", options.seed, jobs);
  Sittings sittings;
  MonkeyReport total;
  int failures = 0;
  std::uint64_t seed = options.seed;
  for (long long left = options.actions; (left > 0 && failures == 0) || sittings.Count() > 0;) {
    // No sitting starts after the first failure, but the loop runs on until those already started
    // have been collected.
    if (left > 0 && failures == 0 && sittings.Count() < jobs) {
      // With the defaults this makes 1,000,000 / 2,500 = 400 sittings. The last one takes whatever
      // is left.
      const int actions = static_cast<int>(std::min<long long>(left, options.actionsPerSitting));
      // The child reads the seed from its own copy of memory, so the parent's increment below
      // cannot change it.
      sittings.Launch(seed, [&](std::ostream& script) {
        const MonkeyReport report = PlayMonkey(seed, actions, script);
        Write(sittings.FileOf(seed, "report"), report);
        if (report.money.HasFaults()) {
          throw Error(report.money.Faults() + "; the script says where");
        }
      });
      left -= actions;
      ++seed;
    } else {
      const auto [ended, hasPassed] = sittings.Collect();
      // One that failed at money has played on and written its report.
      const std::string report = sittings.FileOf(ended, "report");
      if (std::ifstream(report)) total.Add(ReadReport(report));
      if (!hasPassed) ++failures;
    }
  }
  Print(total, failures, std::chrono::steady_clock::now() - start);
  return failures == 0;
}

bool RunWholeGameTrial(const WholeGameOptions& options) {
  Sittings sittings;
  sittings.Launch(options.seed, [&](std::ostream& script) {
    PlayWholeGame(options, script, [](std::string_view milestone, double seconds) {
      const auto whole = static_cast<int>(seconds);
      // For example, 3725.9 seconds is cut to 3725 and printed as 1:02:05.
      fmt::print("# whole game: {} after {}:{:02}:{:02}\n", milestone, whole / 3600,
                 whole / 60 % 60, whole % 60);
      std::fflush(stdout);
    });
  });
  return sittings.Collect().hasPassed;
}

bool RunReplay(const std::string& scriptFile) {
  std::ifstream file(scriptFile);
  if (!file) throw Error("cannot read " + scriptFile);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);

  // The first line names the seed and the screen, as "# zelmora-drive --seed 7 --size 270x540".
  std::uint64_t seed = 1;
  int height = 480;
  // Reads up to the heading, since other comments may stand above it. Without a heading the whole
  // file is searched.
  for (const std::string& line : lines) {
    const std::vector<std::string> words = Split(line, " ");
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] == "--seed")
        seed = static_cast<std::uint64_t>(ParseNumber<std::int64_t>(words[i + 1]).value_or(1));
      if (words[i] == "--size") {
        const std::vector<std::string> size = Split(words[i + 1], "x");
        // Takes the last part, so "270x540" and "540" both give a height of 540. The width is not
        // used.
        height = ParseNumber<int>(size.back()).value_or(height);
      }
    }
    if (line.starts_with("# zelmora-drive")) break;
  }

  Sitting sitting(seed, height, std::cout);
  try {
    for (const std::string& line : lines) {
      if (!line.empty() && !line.starts_with("#")) sitting.Do(line);
    }
  } catch (const std::exception& fault) {
    fmt::print("# {}\n", fault.what());
    return false;
  }
  const MoneyTally money = sitting.money();
  fmt::print("# {}\n# {}\n# {}\n", money.Line(), money.VideoLine(), money.Details());
  return !money.HasFaults();
}

}  // namespace soak
