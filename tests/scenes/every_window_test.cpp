// Every window of the catalog, on the shortest screen and the tallest, for a poor player and a
// rich.
#include "cash/stages/frb_manager.h"
#include "driver/catalog.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "game/game_test.h"
#include "scenes/layout_faults.h"
#include "support/player.h"

using namespace testing;

namespace {

using Amounts = WindowCatalog::Amounts;

// With the width of 1080 used below, these are screens of 9:16 and 9:20.
constexpr int kShort = 1920, kTall = 2400;

// Must come before the driver's start, so that the game finds the save when it loads.
void StoreGame(Driver& driver, const GameSave::SaveData& save) {
  driver.Store(RecordKey<GameSave::SaveData>("game"), json::Write(save));
}

// Large amounts and high levels, to make the numbers on the windows about as wide as they get. The
// four kPondCell entries of the board match the four fish in fishInPoorList, so change them
// together.
GameSave::SaveData RichGame() {
  return {.unLockLevel = kTopFishLevel,
          .cellNowNum = 4,
          .coins = kHugeGameCoins,
          .levelNowList = {kPondCell, kPondCell, kPondCell, kPondCell, 33, 32, 29, kEmptyCell},
          .fishInPoorList = {33, 33, 33, 33, kNoFish, kNoFish, kNoFish, kNoFish},
          .signTime = "",
          .fakeRPNum = kHugeCoins,
          .mixTargetCount = 36,
          .dragonNumList = std::vector(kDragonCount, 999),
          .dragonActivityTimer = "",
          .isTutorial = true};
}

struct Trial {
  int height;
  Amounts amounts;
  const char* mode;  // The service's `tof`.

  // GoogleTest finds this by its name and shows the result as the parameter's value: the short
  // screen with huge amounts in mode 1 reads "1920_huge_tof1".
  friend void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.height << (trial.amounts == Amounts::kHuge ? "_huge" : "_usual") << "_tof"
         << trial.mode;
  }
};

// Everything stored or told to the service comes before the start. Only CoinsDirty comes after it,
// since it acts on the game that is running.
void Begin(Driver& driver, const Trial& trial) {
  const bool isRich = trial.amounts == Amounts::kHuge;
  GameSave::SaveData save = isRich ? RichGame() : GameSave::SaveData();
  save.isTutorial = true;
  StoreGame(driver, save);
  driver.StoreInt("Signin", 1);
  driver.Clock("2026-03-01T10:00:00");
  driver.Service("newUser", "false");
  driver.Service("tof", trial.mode);
  if (isRich) {
    for (const char* purse : {"coins", "redPackets"}) {
      driver.Service(purse, std::to_string(kHugeCoins));
    }
    driver.Service("level", "999");
  }
  driver.Start();
  driver.Wait(3);
  if (isRich) FRBManager::I().CoinsDirty(kHugeCoins);
}

class EveryWindow : public TestWithParam<Trial> {};

TEST_P(EveryWindow, CanBeReadAndTouched) {
  const WindowCatalog catalog(GetParam().amounts);
  for (const std::string& name : catalog.Names()) {
    // A new game for each window, so that nothing one window leaves open or changes can reach the
    // next. The fixed seed keeps a failure repeatable.
    Driver driver(
        {.dataDir = "", .seed = 1, .window = {.width = 1080, .height = GetParam().height}});
    Begin(driver, GetParam());
    catalog.Open(name);
    driver.Wait(1);
    auto faults = LayoutFaults(driver.Find(name));
    // Some take longer to unfold, and others have gone by then.
    driver.Wait(3);
    // The second look replaces the first, so a fault seen only while the window unfolds is not
    // reported. If the window has closed by now, or shows no text any more, the faults of the
    // first look stand.
    const Object* late = player::TryFind(name);
    if (late && !player::Texts(*late).empty()) faults = LayoutFaults(*late);
    EXPECT_THAT(faults, IsEmpty()) << name;
    EXPECT_THAT(driver.TakeErrors(), IsEmpty()) << name;
  }
}

// Four trials rather than all eight combinations: each height meets both amounts, but the short
// screen only mode 1 and the tall one only mode 0.
INSTANTIATE_TEST_SUITE_P(, EveryWindow,
                         Values(Trial{kShort, Amounts::kUsual, "1"},
                                Trial{kShort, Amounts::kHuge, "1"},
                                Trial{kTall, Amounts::kUsual, "0"},
                                Trial{kTall, Amounts::kHuge, "0"}));

// Unlike the trials above, no saved game is stored here. A window that does not open ends the test
// at once, while an empty one or an error lets the rest be tried.
TEST(Catalog, EachWindowOpensAndShowsSomethingOnAFreshStore) {
  for (const std::string& name : Driver::Catalog()) {
    Driver driver({.dataDir = "", .seed = 1});
    driver.StoreInt("Signin", 1);
    driver.Start();
    driver.Wait(3);
    driver.Open(name);
    driver.Wait(1);
    ASSERT_THAT(driver.Windows(), Contains(name));
    EXPECT_THAT(driver.Texts(name), Not(IsEmpty())) << name;
    EXPECT_THAT(driver.TakeErrors(), IsEmpty()) << name;
  }
}

using LayoutFaultsTest = GameTest;

// Each case starts a new game and first requires a window without faults, so the fault found
// afterwards comes from that one piece of damage and not from an earlier case.
TEST_F(LayoutFaultsTest, EachKindOfDamageIsFound) {
  const struct {
    const char* fault;
    void (*damage)(Text& caption, Object& button);
  } cases[] = {
      {"overflows its box",
       [](Text& caption, Object&) {
         caption.object().SetSize({30, 30});
       }},
      {"lacks a glyph", [](Text& caption, Object&) { caption.text = "\U0001F41F"; }},
      {"too small to read", [](Text& caption, Object&) { caption.fontSize = 24; }},
      {"sticks out", [](Text& caption, Object&) { caption.object().anchoredPosition.x += 220; }},
      {"runs into", [](Text& caption, Object&) { caption.object().Clone(caption.object()); }},
      {"too small to touch", [](Text&, Object& button) { button.localScale.x = 0.15f; }},
      {"is off screen",
       [](Text&, Object& button) {
         // The centre is 80 from the right edge of a screen 1080 wide, so a button wider than 172
         // passes the edge by more than the 6 that the inspection allows.
         button.SetPosition({1000, 900, 0});
       }},
      {"covered by Adverts",
       [](Text&, Object& button) {
         // Heights count from the bottom, so this is low on the screen, where Adverts takes the
         // touch.
         button.SetPosition({540, 200, 0});
       }},
  };
  for (const auto& [fault, damage] : cases) {
    StartWithSave();
    Open("UINotice");
    Wait(1);
    const Object& window = Find("UINotice");
    ASSERT_THAT(LayoutFaults(window), IsEmpty());
    Object& button = window.GetBelow<Button>()->object();
    damage(*button.GetBelow<Text>(), button);
    EXPECT_THAT(LayoutFaults(window), Contains(HasSubstr(fault)));
    Kill();
  }
}

}  // namespace
