/*
 * Plays the two boosts that a video buys, automatic merging and doubled pond income, and compares
 * the board, the labels and the stored coins at chosen moments. The waits are part of the checks,
 * since they place each look just before or just after a boost ends.
 */
#include "cash/stages/frb_data_manager.h"
#include "game/main_screen/main_screen_test.h"

namespace {

using BoostsTest = MainScreenTest;

TEST_F(BoostsTest, AutoMergeMergesPairsUntilItsTimeIsUpAndHoldsTheChestBack) {
  StartWith({0, 2, 0, 2, 1});
  Click("autoBtn");
  WatchVideo("UIAuoMix/ClickAutoMixBtn");
  Wait(0.2);
  // The pair of 2s goes first, into cell 1. The 0s then make a 1 in cell 0, which takes the 1 from
  // cell 4, giving {2, 3} after three merges.
  EXPECT_EQ(Board(), Cells({0, 3, 0, E, 1}));
  Wait(5);
  EXPECT_EQ(Board(), Cells({2, 3}));
  EXPECT_EQ(Stored().mixCount, 3);

  Wait(288);
  EXPECT_TRUE(Screen().isAutoMix);
  Wait(8);
  EXPECT_FALSE(TryTap("ClickBoxBtn"));
  Tap("buy");
  Tap("buy");
  Wait(3);
  EXPECT_EQ(Board(), Cells({2, 3, 0, 0}));
}

TEST_F(BoostsTest, VideosAddUpPastAnHourAndThePlayerCanStopIt) {
  StartWith({0, 0});
  for (int video = 0; video < 13; ++video) Screen().ClickAutoMixBtn();
  // Thirteen videos at five minutes each make 65 minutes, shown without hours.
  EXPECT_TRUE(Shows("65:00"));
  Tap("closeAutoMixBtn");
  Wait(3);
  EXPECT_EQ(Board(), Cells({0, 0}));
  EXPECT_FALSE(TryTap("closeAutoMixBtn"));
}

TEST_F(BoostsTest, APairInFlightIsOutOfThePlayersHands) {
  StartWith({0, 0, 2});
  Screen().ClickAutoMixBtn();
  PickUp("cell1");
  Wait(0.8);
  DropOn("delete");
  Tap("cell0/outBtn");
  Drag("cell2", "cell1");
  Drag("cell0", "cell5");
  Wait(0.6);
  EXPECT_EQ(Board(), Cells({1, E, 2}));
  // Unchanged coins prove that the drop on "delete" sold nothing.
  EXPECT_EQ(Stored().coins, save.coins);

  Drag("cell2", "cell1");
  EXPECT_EQ(Find("cell1/icon").LocalPosition(), fishItem::kIconRest);
  EXPECT_EQ(Board(), Cells({1, 2}));
}

TEST_F(BoostsTest, SpeedUpDoublesTheLapsForNinetySecondsIfTheVideoIsWatched) {
  StartWith({0});
  Service("video", "error");
  WatchVideo("speedUp");
  Service("video", "ok");
  WatchVideo("speedUp");
  EXPECT_EQ(RBSDKWrapper::FRBDataManager::I().adNum_special(), 1);
  Tap("cell0/outBtn");
  Wait(0.5);
  EXPECT_TRUE(Shows("+2/S"));
  EXPECT_TRUE(Shows("00:59"));
  EXPECT_FALSE(TryTap("speedUp") && IsOpen("UIADSLoad"));

  Wait(86);
  EXPECT_TRUE(Shows("+2/S"));
  Wait(5);
  EXPECT_TRUE(Shows("+1/S"));
  // Eight laps paid double, 20 each, and the ninth paid the usual 10.
  EXPECT_EQ(Stored().coins, save.coins + 8 * 20 + 10);
}

}  // namespace
