/*
 * Runs short driver scripts given as text, and checks what they print or the error that stops
 * them. The tests go through Run, which puts the answers and the failure into one string, so an
 * empty string means that no command failed and none had anything to print. Tests that need
 * buttons or windows of their own start the game first and build them in the running scene.
 */
#include "driver/script.h"

#include <filesystem>
#include <sstream>

#include "driver/play_test.h"
#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/platform/clock.h"
#include "engine/platform/java.h"
#include "engine/widgets/button.h"
#include "framework/settings/url_config.h"
#include "simulator/simulator.h"
#include "ui/windows/ui_manager.h"

namespace {

using testing::HasSubstr;

class ScriptTest : public PlayTest {
 protected:
  // What it prints, and then why it failed.
  std::string Run(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream answers;
    try {
      // The fixture is itself the driver that the script plays on, so what a script starts is seen
      // by the test's own calls, such as IsRunning.
      RunScript(*this, script, answers);
    } catch (const Error& failure) {
      // Answers printed before the failure stay in front of its message.
      answers << failure.what();
    }
    return answers.str();
  }

  // Above whatever the game shows, in the middle of the screen.
  static Button& AddButton(std::string window, std::string name) {
    Object& root = Object::Create(std::move(window));
    root.Add<Canvas>().sortingOrder = 30'000;
    Object& object = root.AddChild("panel").AddChild(std::move(name));
    object.sizeDelta = {200, 100};
    object.Add<Image>();
    return object.Add<Button>();
  }
};

TEST_F(ScriptTest, StoredValuesReadBackBeforeDuringAndAfterARun) {
  // The value of `note` is the rest of its line: the quotes and the double space are kept, and the
  // carriage return is dropped. A stored text is printed as quoted JSON, a number bare, and an
  // absent value as null.
  EXPECT_EQ(Run("# A comment\n\nstore note say \"hi\"  twice\r\nstore-int count -3\n"
                "saved note\nstart\nsaved count\nkill\nsaved absent"),
            "\"say \\\"hi\\\"  twice\"\n-3\nnull\n");
}

TEST_F(ScriptTest, AFailureNamesItsLineAndStopsTheScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no such command"},     {"wait", "missing"},
      {"wait soon", "not a number"},    {"wait 1 2", "too much"},
      {"clock noon", "2026-03-01"},     {"service login perhaps", "silent"},
      {"setting colour red", "colour"}, {"tap buy", "not running"},
      {"event party", "relogin"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT(
        Run(fmt::format("\n{}\nstart", line)),
        testing::AllOf(testing::StartsWith(fmt::format("line 2: {}: ", line)), HasSubstr(reason)));
    EXPECT_FALSE(IsRunning());
  }
  EXPECT_EQ(Run("start\nstore a b"), "line 2: store a b: the game is running");
  // No `start` is needed here: the script above has left the game running, although it failed.
  EXPECT_THAT(Run("open UINothing"), HasSubstr("no window UINothing"));
}

TEST_F(ScriptTest, ATapFindsOutACoveredButtonAndAnErrorAtTheBoundary) {
  Start();
  int clicks = 0;
  Button& covered = AddButton("Lower", "go");
  covered.onClick.Add(covered, [&] { ++clicks; });
  EXPECT_EQ(Run("tap Lower/go"), "");

  // Both canvases have the same sorting order and both buttons the same place, so the one made
  // later takes the touch.
  Button& cover = AddButton("Upper", "go");
  cover.onClick.Add(cover, [] { throw Error("broken"); });
  EXPECT_THAT(TouchableControls(), testing::Contains(&cover.object()));
  EXPECT_THAT(TouchableControls(), testing::Not(testing::Contains(&covered.object())));
  // With the question mark, a covered or absent control is passed over without a failure. The
  // count of clicks at the end shows that nothing reached the lower button either.
  EXPECT_EQ(Run("tap? Lower/go\ntap? absent\ndrag? Upper/go Lower/go"), "");
  EXPECT_THAT(Run("tap Lower/go"), HasSubstr("would land on Upper/panel/go"));
  EXPECT_THAT(Run("tap go"), HasSubstr("broken"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptTest, TextsAreThoseThatCanBeSeen) {
  Start();
  Object& object = AddButton("Window", "go").object();
  object.AddChild("label").Add<Text>().text = "<b>金币</b> 12K";
  Object& faded = object.AddChild("faded");
  faded.Add<Text>().text = "unseen";
  faded.Add<CanvasGroup>().alpha = 0;
  EXPECT_EQ(Run("texts Window"), "[\"金币 12K\"]\n");
}

TEST_F(ScriptTest, WindowsAreListedBottomFirstWithoutTheLockMask) {
  Start();
  Object& root = Object::Create("Windows");
  root.Add<UIManager>().mUILockMask = root.AddChild("mask");
  for (const char* name : {"UIBottom", "UIClosed", "UITop"}) root.AddChild(name);
  root.Find("UIClosed")->SetActive(false);
  EXPECT_EQ(Run("windows"), "[\"UIBottom\",\"UITop\"]\n");
}

TEST_F(ScriptTest, CallsAreListedOnceAndWithoutListeners) {
  Start();
  // Empties the list of what the start has called, so that the script finds only the call made
  // below.
  Calls();
  java::Instance service("Service");
  service.Define("ask", [](int, java::Ref, std::string, bool) {});
  service.Call("ask", 5, java::Ref(std::make_shared<java::Proxy>("Listener")), "how", true);
  EXPECT_EQ(Run("calls\ncalls"), "[[\"ask\",5,\"how\",true]]\n[]\n");
}

TEST_F(ScriptTest, TheClockAndSettingsOutlastARunButABalanceIsSetOnce) {
  ASSERT_EQ(Run("setting gameName 小 鱼\nservice coins 700\nstart\nwait 2"), "");
  EXPECT_EQ(simulator::ReadLedger().coins.balance, 700);
  ASSERT_EQ(Run("service coins 900\nquit\nwait 60\nstart"), "");
  EXPECT_EQ(simulator::ReadLedger().coins.balance, 900);
  EXPECT_EQ(URLConfig::I().gameName, "小 鱼");
  // The 62 seconds past ten are the `wait 2` of the first run and the `wait 60` between the runs.
  EXPECT_EQ(wallclock::Now().Text(), "2026/3/1 10:01:02");
}

TEST_F(ScriptTest, AShotCanBeTakenInEachRun) {
  ASSERT_EQ(Run(fmt::format("start\nshot {0}/a.png\nquit\nstart\nshot {0}/b.png", DataDir())), "");
  // The second run's picture is the one measured, since it is taken after a quit and a new start.
  EXPECT_GT(std::filesystem::file_size(DataDir() + "/b.png"), 0);
}

}  // namespace
