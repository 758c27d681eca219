/*
 * Follows fish that swim laps in the pond: what they pay, how they are sent out and taken back,
 * and what remains of them afterwards. `Swimmers` counts the objects in the pond and `Board` the
 * stored cells, and the tests hold the two against each other.
 */
#include "engine/core/scene.h"
#include "game/main_screen/main_screen_test.h"
#include "game/pond/fish_poor_manager.h"

namespace {

class PondTest : public MainScreenTest {
 protected:
  static int Swimmers() {
    const Object& pond = FishPoorManager::instance().object();
    // Inactive objects count too, so a swimmer that was merely hidden would still show up.
    return static_cast<int>(pond.GetAllBelow<fishItem>(Object::Search::kInactiveToo).size());
  }

  static bool IsLeaping(int cell) { return Screen().jumpIconList[cell]->IsActive(); }
};

TEST_F(PondTest, EachLapPaysOnceInEveryLaneAtAnyFrameRate) {
  constexpr int kLaps = 6;
  // The slowest and the fastest fish, as level, seconds to a lap and pay for it.
  const std::tuple<int, float, double> kinds[] = {{0, 10, 10}, {33, 5, 8589934592.0 * 5}};
  for (const auto& [level, lap, pay] : kinds) {
    for (const float frame : {1.0f / 60, 0.13f, 0.29f, 1.0f / 3}) {
      StartWith(std::vector(kCellCount, level));
      for (int i = 0; i < kCellCount; ++i) Tap(fmt::format("cell{}/outBtn", i));
      // The extra half lap lets the sixth lap finish in each lane while the seventh is still under
      // way.
      for (float time = 0; time < lap * (kLaps + 0.5f); time += frame) LongFrame(frame);
      EXPECT_EQ((Stored().coins - save.coins) / pay, kLaps * kCellCount)
          << "level " << level << " in frames of " << frame << " s";
      EXPECT_GE(Stored().fakeRPNum, kLaps * kCellCount);
      Quit();
    }
  }
}

TEST_F(PondTest, AFishTakenBackInMidLeapIsGoneFromThePondAndRestsInItsCell) {
  StartWith({2});
  for (int visit = 0; visit < 3; ++visit) {
    Tap("cell0/outBtn");
    EXPECT_EQ(Board(), Cells({P}));
    EXPECT_TRUE(Shows("+4/S"));
    Wait(4.7);
    ASSERT_TRUE(IsLeaping(0));
    EXPECT_NEAR(Find("cell0/icon").LocalPosition().y, fishItem::kIconRest.y, 7.1);

    Tap("cell0/backBtn");
    EXPECT_FALSE(IsLeaping(0));
    EXPECT_EQ(Swimmers(), 0);
    EXPECT_EQ(Find("cell0/icon").LocalPosition(), fishItem::kIconRest);
  }
  // Longer than the slowest lap of 10 seconds, so a swimmer left over from one of the visits would
  // have paid by now.
  Wait(12);
  EXPECT_EQ(Board(), Cells({2}));
  EXPECT_EQ(Stored().cellNowNum, 0);
  EXPECT_EQ(Stored().coins, save.coins);
}

TEST_F(PondTest, TheRefillBringsBackOneSwimmerForEachFishThatIsStillInThePond) {
  save.fishInPoorList = {0, 1, 2, 3, 4, E, E, E};
  StartWith({P, P, P, P, P});
  // Makes sure that the refill is still running, so the taps below change the pond while swimmers
  // are yet to come.
  ASSERT_LT(Swimmers(), 3);
  EXPECT_FALSE(TryTap("cell3/backBtn"));
  // The mask keeps the back buttons out of reach, as the refused tap shows.
  Screen().maskBg->SetActive(false);
  Tap("cell3/backBtn");
  Tap("cell4/backBtn");
  Tap("cell4/outBtn");
  Wait(3);
  EXPECT_EQ(Board(), Cells({P, P, P, 3, P}));
  EXPECT_EQ(Swimmers(), 4);
}

TEST_F(PondTest, NothingPilesUpAndLeavingTheSceneInMidAirIsSafe) {
  save.fishInPoorList[0] = 0;
  StartWith({P, 1, 1});
  Wait(24.5);
  const Application::Stats settled = Stats();
  // Four whole laps of 10 seconds bring the fish back to the same point of its lap, so the two
  // counts can be compared.
  Wait(40);
  EXPECT_EQ(Stats(), settled);

  ASSERT_TRUE(IsLeaping(0));
  // Leaves a merge sliding as well as a fish leaping when the scene is replaced.
  Drag("cell1", "cell2");
  scenes::Load("Game");
  Wait(3);
  EXPECT_EQ(Board(), Cells({P, E, 2}));
  EXPECT_EQ(Swimmers(), 1);
}

}  // namespace
