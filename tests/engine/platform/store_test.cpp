/*
 * Exercises Store on a real file in the fixture's data folder: values over restarts, sudden death,
 * damaged files, failing writes, and a second owner. Open and Store::Game reach the same file, and
 * a store that is alive shuts others out, so most tests open a temporary store for a single
 * statement. Where a process has to die, the test does it in a child and inspects the file from
 * the parent.
 */
#include "engine/platform/store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public EngineTest {
 protected:
  Store Open() { return {dataDir.Path(), "game"}; }

  static std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  const std::string path = dataDir.Path() + "/game.db";
};

// While one lives, no file of this process can be written.
class FullDisk {
 public:
  FullDisk() {
    // A write over the size limit raises this signal, which would end the process; ignored, it
    // leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Lowers just the soft limit. The hard one stays as it was, since an ordinary process could
    // not raise it again in the destructor.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

TEST_F(StoreTest, ValuesKeepTheirKindOverARestart) {
  // The length is given because the text holds a zero byte, at which a plain literal would stop: 7
  // bytes, the zero, 3 for the fish and 1 broken byte make 12.
  const std::string odd("'; DROP\0鱼\xFF", 12);
  Store::Game().SetString(odd, odd);
  Store::Game().SetString("text", "7");
  Store::Game().SetString("empty", "");
  Store::Game().SetInt("int", 2);
  Store::Game().SetFloat("float", 1);
  Store::Game().SetInt("erased", 1);
  Store::Game().Erase("erased");
  Restart();

  Store& store = Store::Game();
  EXPECT_EQ(store.GetString(odd), odd);
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetInt("text", -1), -1);
  // The stored 2 reads as false and not as the fallback, while above a text of "7" is no int and
  // does give the fallback.
  EXPECT_FALSE(store.GetFlag("int", true));
  EXPECT_EQ(store.GetFloat("float"), 1);
  EXPECT_EQ(store.Describe("text"), "\"7\"");
  EXPECT_EQ(store.Describe("int"), "2");
  EXPECT_FALSE(store.Has("erased"));

  store.EraseAll();
  Restart();
  EXPECT_FALSE(Store::Game().Has("int"));
}

TEST_F(StoreTest, AKillKeepsEveryReturnedWrite) {
  const auto writeAndDie = [this] {
    Store store = Open();
    for (int coins = 1; coins <= 2000; ++coins) store.SetInt("coins", coins);
    // No destructor runs after this, so nothing that waited for the store to close could reach the
    // file.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Open().GetInt("coins"), 2000);
  EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(StoreTest, ADamagedFileIsKeptAsItIsAndTheStoreStartsFresh) {
  constexpr size_t kPage = 4096;
  using Damage = void (*)(std::string&);
  // The file is replaced, cut off inside its second page, and overwritten inside its second page.
  // The saved value fills three pages, so the later cases hit a file that really has those pages.
  const std::pair<const char*, Damage> cases[] = {
      {".damaged", [](std::string& bytes) { bytes = "not a database"; }},
      {".damaged-2", [](std::string& bytes) { bytes.resize(kPage + 100); }},
      {".damaged-3", [](std::string& bytes) { bytes.replace(kPage, 100, 100, '\xFF'); }},
  };
  // The damaged files of earlier rounds stay in the folder, which is why the expected suffix
  // counts up.
  for (const auto& [suffix, damage] : cases) {
    SCOPED_TRACE(suffix);
    Open().SetString("save", std::string(3 * kPage, 'x'));
    std::string bytes = Contents(path);
    damage(bytes);
    std::ofstream(path, std::ios::binary) << bytes;

    EXPECT_FALSE(Open().Has("save"));
    Open().SetInt("coins", 1);
    EXPECT_EQ(Open().GetInt("coins"), 1);
    EXPECT_EQ(Contents(path + suffix), bytes);
    // Taking the log out empties it, so the next round sees its own line alone.
    EXPECT_THAT(std::exchange(logged, {}), ElementsAre(HasSubstr(path + suffix)));
  }
}

TEST_F(StoreTest, AFailingWriteIsReportedOnceAndMadeGoodByALaterOne) {
  const auto playOnAFullDiskAndDie = [this] {
    Open().SetInt("level", 5);
    // Held in an optional so that the limit can be lifted while the store stays open.
    std::optional<FullDisk> full(std::in_place);
    Store store = Open();
    store.SetInt("coins", 1);
    // Reads back a value that could not be saved: 1 + 5 gives the 6 expected below.
    store.SetInt("coins", store.GetInt("coins") + store.GetInt("level"));
    full.reset();
    // The child's log dies with it, so the count is carried out in the store. This write is also
    // the one that brings the unsaved coins to the file.
    store.SetInt("reports", static_cast<int>(logged.size()));
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playOnAFullDiskAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Open().GetInt("coins"), 6);
  EXPECT_EQ(Open().GetInt("reports"), 1);
}

TEST_F(StoreTest, AFolderThatCannotBeMadeIsTriedAgain) {
  const std::string folder = dataDir.Path() + "/blocked";
  std::ofstream(folder) << "a file is in the way";
  {
    Store store(folder, "game");
    store.SetInt("coins", 1);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot save")));
    // No Set follows, so the value has to be saved when the store goes out of scope.
    fs::remove(folder);
  }
  EXPECT_EQ(Store(folder, "game").GetInt("coins"), 1);
}

TEST_F(StoreTest, ASecondCopyIsTurnedAwayAndHarmsNothing) {
  Open().SetInt("coins", 1);
  {
    const Store first = Open();
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<Error>(HasSubstr("already running")));
  }
  EXPECT_EQ(Open().GetInt("coins"), 1);
}

TEST_F(StoreTest, AnotherProcessIsTurnedAwayUntilTheFirstHasDied) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    Store::Game().SetInt("coins", 1);
    close(ready[1]);
    for (;;) pause();
  }
  // The read below ends when no write end is open any more. With the parent's copy still open it
  // would block for ever.
  close(ready[1]);
  char nothing = 0;
  // Zero means end of file: the child has closed its end, which it does after its store is open
  // and written.
  EXPECT_EQ(read(ready[0], &nothing, 1), 0);
  close(ready[0]);

  EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<Error>(HasSubstr("already running")));
  kill(first, SIGKILL);
  // Waits until the child is really gone, because kill returns before the process has let go of
  // the file.
  waitpid(first, nullptr, 0);
  EXPECT_EQ(Open().GetInt("coins"), 1);
}

}  // namespace
