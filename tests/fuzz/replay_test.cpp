// Fuzzing without a fuzzer: every kept input as it is, and then spoilt in a few fixed ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/mutation.h"
#include "fuzz/targets.h"

namespace {

void Replay(void (*target)(std::string_view), const char* corpus, int mutations) {
  int inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::string(FUZZ_CORPUS) + corpus)) {
    ++inputs;
    std::ostringstream kept;
    // Binary mode keeps line breaks as they are. An empty file sets the stream's fail bit, but
    // str() still gives the empty text.
    kept << std::ifstream(file.path(), std::ios::binary).rdbuf();
    EXPECT_NO_THROW(target(kept.str())) << file;
    // Seeds count up from 0, so a failure comes back on the next run.
    for (int seed = 0; seed < mutations; ++seed) {
      const std::string input = fuzz::Mutated(kept.str(), seed);
      EXPECT_NO_THROW(target(input)) << file << ", spoilt as:\n" << input;
    }
  }
  // Without this, an empty folder would pass with nothing tried.
  EXPECT_GT(inputs, 0);
}

// Two seeds make three runs for each kept input, against 101 for the bare readers.
TEST(HostileData, StoredRecords) { Replay(fuzz::Records, "records", 2); }
TEST(HostileData, ServiceAnswers) { Replay(fuzz::Answers, "answers", 2); }
TEST(HostileData, Json) { Replay(fuzz::Json, "json", 100); }
TEST(HostileData, Tables) { Replay(fuzz::Csv, "csv", 100); }
TEST(HostileData, Markup) { Replay(fuzz::Markup, "markup", 20); }

}  // namespace
