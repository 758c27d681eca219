/*
 * Drives the board by touch: buying, moving, swapping, merging and selling, and the drops that
 * must be refused. Most checks go through `Board`, which reads the stored save and compares it
 * with the cells on the screen, so a change that reaches only one of the two fails.
 */
#include <numeric>

#include "engine/draw/effects.h"
#include "game/main_screen/main_screen_test.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

using MergingTest = MainScreenTest;

TEST_F(MergingTest, FishAreBoughtMovedSwappedMergedAndSold) {
  StartWith({2});
  Tap("buy");
  Tap("buy");
  EXPECT_EQ(Board(), Cells({2, 0, 0}));
  Drag("cell0", "cell3");
  // Cell 3 now holds the 2, and unlike fish trade places: the 2 goes to cell 1 and the 0 to cell
  // 3.
  Drag("cell1", "cell3");
  EXPECT_EQ(Board(), Cells({E, 2, 0, 0}));
  // A drop on a button inside a cell counts as a drop on that cell.
  Drag("cell2", "cell3/outBtn");
  Wait(0.3);
  EXPECT_EQ(Board(), Cells({E, 2, E, 1}));
  EXPECT_TRUE(Shows("再合成7次最大获得红包"));

  PickUp("cell3");
  Move(Centre("delete"));
  EXPECT_FLOAT_EQ(Screen().deleteBtnEffect->factor, 0.3f);
  Release();
  EXPECT_EQ(Screen().deleteBtnEffect->factor, 0);
  EXPECT_EQ(Board(), Cells({E, 2}));
  EXPECT_EQ(Stored().coins, 10000 - 200 + 115);
  EXPECT_TRUE(Shows("9915"));
}

TEST_F(MergingTest, ARefusedPurchaseSaysWhyAndTheButtonShowsHowNearItIs) {
  save.coins = 50;
  StartWith({1, 1, 1, 1, 1, 1, 1, 2});
  EXPECT_TRUE(Shows("50.0%"));
  EXPECT_FALSE(TryTap("buy"));
  // The button cannot be touched while coins are short, so the purchase is called directly to
  // reach its refusal.
  EXPECT_FALSE(Screen().BuyFish(0));
  EXPECT_TRUE(Shows("金币不足！"));

  Drag("cell7", "delete");
  Tap("buy");
  Tap("buy");
  EXPECT_TRUE(Shows("没有足够的空位，请先清理"));
  // The sale lifts 50 to 314.5 and frees one cell. The first purchase takes 100 and fills it; the
  // second is refused for lack of room and costs nothing.
  EXPECT_EQ(Stored().coins, 50 + 264.5 - 100);
}

TEST_F(MergingTest, OnlyPartnersLightUpAndAnyOtherDropPutsTheFishBack) {
  // The pond fish has the same level as the one picked up, yet must neither light up nor merge.
  save.fishInPoorList[2] = 1;
  StartWith({1, 1, P, 0});
  Wait(0.5);
  for (const char* target : {"cell2", "cell2/backBtn", "shop", "cell0"}) {
    PickUp("cell0");
    for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(Screen().Cell(i).lightOBJ->IsActive(), i == 1);
    DropOn(target);
    EXPECT_FALSE(Screen().Cell(1).lightOBJ->IsActive());
    EXPECT_EQ(Find("cell0/icon").LocalPosition(), fishItem::kIconRest);
    EXPECT_EQ(Board(), Cells({1, 1, P, 0}));
  }
}

TEST_F(MergingTest, NeitherCellOfASlidingMergeCanBeMovedSoldOrSent) {
  StartWith({0, 0, 0, 0, 0, 0, 1, 1});
  Drag("cell0", "cell1");
  Drag("cell1", "delete");
  Drag("cell0", "delete");
  Wait(0.3);
  Drag("cell2", "cell3");
  Tap("cell3/outBtn");
  Drag("cell4", "cell3");
  Wait(0.3);
  EXPECT_EQ(Board(), Cells({E, 1, E, 1, 0, 0, 1, 1}));
  EXPECT_EQ(Stored().coins, 10000);
}

TEST_F(MergingTest, AMergeIsSavedWholeHoweverItsSlideEnds) {
  for (const int level : {5, 33}) {
    for (const std::string ending : {"played out", "quit", "killed"}) {
      SCOPED_TRACE(fmt::format("level {}, {}", level, ending));
      save.unLockLevel = level;
      StartWith({level, level});
      Drag("cell0", "cell1");
      if (ending == "played out") {
        EXPECT_FALSE(IsOpen("UIUnlock"));
        Wait(3);
        EXPECT_THAT(Texts("UIUnlock"), Contains(HasSubstr(level == 33 ? "神龙赐福" : "LV7")));
        Tap("UIUnlock/ClickGetBtn");
        Wait(2);
      }
      ending == "quit" ? Quit() : Kill();

      Resume();
      const std::vector<int> dragons = Stored().dragonNumList;
      // Two 5s leave a 6 in the target cell. Two 33s are at the top, so they leave both cells
      // empty and add one dragon instead. The result is the same after a kill in mid-slide, so the
      // save cannot wait for the slide to end.
      EXPECT_EQ(Board(), Cells({E, level == 33 ? E : 6}));
      EXPECT_EQ(Stored().unLockLevel, std::min(level + 1, 33));
      EXPECT_EQ(std::reduce(dragons.begin(), dragons.end()), level == 33 ? 1 : 0);
      Quit();
    }
  }
}

TEST_F(MergingTest, AFullCounterBringsARedPacketAndAnUnlockMovesTheLabelsOn) {
  save.mixCount = 7;
  save.coins = 150;
  StartWith({4, 4});
  EXPECT_TRUE(Shows("6元"));
  Drag("cell0", "cell1");
  Wait(1);
  EXPECT_TRUE(IsOpen("UIGameRedpackge"));
  EXPECT_TRUE(Shows("再合成10次最大获得红包"));
  EXPECT_TRUE(Shows("26元"));
  // 150 of 230 coins is 65.2%.
  EXPECT_TRUE(Shows("65.2%")) << "the buy button's fish now costs 230";
}

TEST_F(MergingTest, AWindowThatOpensDuringADragGetsTheDropAndTheFishGoesHome) {
  StartWith({0, 0});
  PickUp("cell0");
  // Called directly, because the finger is still holding the fish.
  Screen().ClickButtonDown("set");
  DropOn("cell1");
  EXPECT_EQ(Board(), Cells({0, 0}));
  EXPECT_EQ(Find("cell0/icon").LocalPosition(), fishItem::kIconRest);
}

}  // namespace
