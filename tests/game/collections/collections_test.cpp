/*
 * Opens the map and the dragon activity in the running game and checks which pictures are in
 * colour and which texts are shown. The fixture prepares the save before each start, and both
 * tests start the game again to see what carries over.
 */
#include "game/collections/collections.h"

#include "cash/managers/frb_manager_server.h"
#include "engine/draw/effects.h"
#include "game/game_test.h"

using namespace testing;

namespace {

class CollectionsTest : public GameTest {
 protected:
  CollectionsTest() {
    // Levels 0 to 20 are 21 fish, and dragons 0 and 2 are owned, which makes the 23 of 39 expected
    // on the map. Its 34 fish come first, so those dragons are children 34 and 36.
    save.unLockLevel = 20;
    save.dragonNumList = {1, 0, 3, 0, 0};
  }

  static std::vector<int> InColour(const Object& grid) {
    std::vector<int> children;
    for (const Object& child : grid.ChildView()) {
      if (child.GetBelow<ColorEffect>()->factor == 0) children.push_back(child.SiblingIndex());
    }
    return children;
  }
};

TEST_F(CollectionsTest, TheMapColoursWhatIsCollected) {
  StartWithSave();
  Click("map");
  EXPECT_THAT(InColour(*Find("UIFishMap").Need<UIFishMap>().contentGrid),
              AllOf(SizeIs(23), IsSupersetOf({0, 20, 34, 36})));
  Click("ClickTXBtn");
  EXPECT_THAT(Texts(), IsSupersetOf({"23/39", "孔雀鱼", "清先解锁所有图鉴"}));

  Quit();
  Resume();
  FRBManagerServer::I().isOpen = false;
  Click("map");
  EXPECT_FALSE(TryTap("ClickTXBtn"));
}

TEST_F(CollectionsTest, TheDragonActivityRunsFromItsFirstOpening) {
  // A start time that cannot be read must count as not started, so the first opening sets it.
  save.dragonActivityTimer = "unreadable";
  StartWithSave();
  for (int day = 0; day < 2; ++day) {
    Click("activityBtn");
    EXPECT_THAT(Texts("UIDragonActivity"),
                AllOf(IsSupersetOf({"活动时间：2026.03.01-2026.03.31", "97%", "x1", "x3"}),
                      Not(Contains("x0"))));
    EXPECT_THAT(InColour(Find("dragonGrid")), ElementsAre(0, 2));
    // Killed at once, so the start must already be stored. A day later the dates have to be the
    // same.
    Kill();
    Wait(86400);
    Resume();
  }
}

}  // namespace
