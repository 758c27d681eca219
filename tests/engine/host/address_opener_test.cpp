#include "engine/host/address_opener.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class AddressOpenerTest : public EngineTest {
 protected:
  // An opener that writes its arguments beside itself, one to a line, and ends with `status`.
  std::string FakeOpener(int status) const {
    const fs::path program = Path("open");
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " << status
                           << "\n";
    fs::permissions(program, fs::perms::owner_all);
    return program.string();
  }

  // Polls the opener for half a second after it has written what it saw.
  std::string ArgumentsSeen(AddressOpener& opener) const {
    using namespace std::chrono_literals;
    for (int tries = 0; tries < 500 && !fs::exists(Path("open.args")); ++tries) {
      std::this_thread::sleep_for(10ms);
    }
    for (int tries = 0; tries < 50; ++tries) {
      opener.Poll();
      std::this_thread::sleep_for(10ms);
    }
    std::ostringstream text;
    text << std::ifstream(Path("open.args")).rdbuf();
    fs::remove(Path("open.args"));
    return text.str();
  }

  fs::path Path(const char* name) const { return fs::path(folder_.Path()) / name; }

  TempFolder folder_;
};

// The address reaches the opener as one argument, as it stands: a shell would have run the
// commands in it and split it at its space.
TEST_F(AddressOpenerTest, TheAddressIsOneArgumentAndTheOpenersFailureIsHeard) {
  const std::string address = "file:///a b/$(touch hacked);touch hacked2.html";
  for (const int status : {0, 3}) {
    SCOPED_TRACE(status);
    AddressOpener opener(FakeOpener(status));
    int failures = 0;
    ASSERT_TRUE(opener.Open(address, [&] { ++failures; }));
    EXPECT_EQ(failures, 0) << "it is heard at a later poll";
    EXPECT_EQ(ArgumentsSeen(opener), address + "\n");
    EXPECT_EQ(failures, status == 0 ? 0 : 1);
    EXPECT_FALSE(fs::exists("hacked") || fs::exists("hacked2.html"));
  }
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(AddressOpenerTest, AnOpenerThatCannotStartIsToldAtOnce) {
  AddressOpener opener(Path("missing").string());
  bool isFailureLater = false;
  EXPECT_FALSE(opener.Open("https://a", [&] { isFailureLater = true; }));
  opener.Poll();
  EXPECT_FALSE(isFailureLater);
  EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
