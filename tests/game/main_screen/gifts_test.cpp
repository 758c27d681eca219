/*
 * Covers what the main screen gives away over time: the chest, the coin fish and the bubble. Each
 * has its own timer, so the tests add up their waits to look shortly before and shortly after it
 * runs out.
 */
#include "engine/draw/canvas.h"
#include "game/main_screen/main_screen_test.h"
#include "game/pond/fish_poor_manager.h"

using testing::AnyOf;

namespace {

using GiftsTest = MainScreenTest;

TEST_F(GiftsTest, TheChestRefusesDropsOpensOnceAndStartsTheNextWait) {
  save.unLockLevel = 10;
  StartWith({0, 1, 2, 3, 4, 5, 9});
  Wait(98);
  EXPECT_FALSE(TryTap("ClickBoxBtn"));
  // The fish is in the player's hand while the chest lands in cell 7, the one empty cell, so the
  // drop meets a chest that was not there at pick-up.
  PickUp("cell0");
  Wait(3);
  DropOn("cell7");
  EXPECT_EQ(Board()[0], 0);

  for (int tap = 0; tap < 4; ++tap) {
    Tap("cell7/ClickBoxBtn");
    Wait(0.3);
  }
  const int prize = Board()[7];
  EXPECT_THAT(prize, AnyOf(6, 7));
  // Selling the prize frees the cell for the next chest, whose wait has been running since the
  // opening.
  Drag("cell7", "delete");
  Wait(97);
  EXPECT_EQ(Board()[7], E);
  EXPECT_FALSE(TryTap("ClickBoxBtn"));
  Wait(4);
  EXPECT_TRUE(TryTap("ClickBoxBtn"));

  Quit();
  Resume();
  EXPECT_EQ(Board()[7], E) << "a chest does not outlast a restart";
}

TEST_F(GiftsTest, AFullBoardStopsTheChestForGood) {
  StartWith({0, 1, 2, 3, 4, 5, 6, 7});
  Wait(101);
  Drag("cell0", "delete");
  Wait(101);
  EXPECT_FALSE(TryTap("ClickBoxBtn"));
}

TEST_F(GiftsTest, TheCoinFishComesToThePoorPaysThreeWaysAndThenCoolsDown) {
  Service("gameConfig", R"({"param1":"0","param3":"40"})");
  save.coins = 350;
  StartWith({});
  Tap("buy");
  EXPECT_FALSE(TryTap("ClickCoinFishBtn")) << "250 coins are enough";
  Tap("buy");
  Tap("ClickCoinFishBtn");
  Wait(0.6);
  Tap("ClickCoinFishBtn");
  Wait(1);
  Click("UICoinFish/ClickCloseBtn");
  EXPECT_FALSE(IsOpen("UICoinFish")) << "the second tap was ignored";
  Wait(1);
  TryTap("closeCard");

  Tap("ClickCoinFishBtn");
  Wait(2);
  Tap("UICoinFish/ClickGetBtn");
  for (int frame = 0; frame < 60; ++frame) LongFrame(1.0f / 3);
  EXPECT_EQ(Stored().coins, 150 + 600 + 30 + 600);
  EXPECT_EQ(Board(), Cells({0, 0}));
  EXPECT_EQ(FishPoorManager::instance().object().ChildCount(), 0);

  // Each round sets 100 coins and spends them, so the player is equally poor both times and only
  // the time since the last coin fish differs.
  for (const bool hasCooledDown : {false, true}) {
    GameSave::Data().coins = 100;
    Screen().BuyFish(0);
    EXPECT_EQ(Screen().isHaveCoinFish, hasCooledDown);
    Wait(20);
  }
}

TEST_F(GiftsTest, TheBubbleKeepsToItsPathAndStaysAwayAfterATap) {
  Service("gameConfig", R"({"param2":"12.5"})");
  StartWith({});
  Wait(1);
  const Rect bounds{{200, 1000}, {680, 700}};
  for (int frame = 0; frame < 1000; ++frame) {
    // Blocks of 32 long and 32 short frames alternate, so the path must hold under uneven steps.
    LongFrame(frame % 64 < 32 ? 1.0f / 3 : 0.05f);
    ASSERT_TRUE(bounds.Contains(Centre("qipao")));
  }

  Click("qipao");
  Wait(2);
  Click("UIRBPassLvRedBag/btnClose");
  // With the waits inside `Click` this makes 11 seconds since the tap, short of the configured
  // 12.5; the 2 below make 13.
  Wait(8);
  TryTap("closeCard");
  EXPECT_EQ(Screen().qipao->alpha, 0);
  EXPECT_FALSE(TryTap("qipao"));
  Wait(2);
  EXPECT_TRUE(TryTap("qipao"));
}

}  // namespace
