/*
 * Tries the rules of the board on plain Game values, with no window open. Each test builds a board
 * with WithCells, applies one or more moves, and compares the result and the changed Game with
 * what is expected. A move carries both a cell and the level the player saw there, so the rules
 * can refuse one that is out of date. Where the result is random, Outcomes repeats the draw and
 * the test compares the whole set of results.
 */
#include "game/board/board_rules.h"

#include <set>

#include "support/engine_test.h"

using namespace board;
using testing::ElementsAre;

namespace {

using Kind = DropResult::Kind;
using Cells = std::vector<int>;

// One-letter names let a board be read at a glance. A plain number is a fish's level, and 0 is a
// real fish, not an empty cell.
constexpr int E = kEmptyCell, P = kPondCell, G = kGiftCell;

// The cells that are not given are empty.
Game WithCells(Cells cells, int unLockLevel = 10) {
  Game game;
  cells.resize(kCellCount, E);
  game.levelNowList = cells;
  game.unLockLevel = unLockLevel;
  return game;
}

// Gathers the distinct results of 200 draws. With five equally likely results, the chance of
// missing one is about 2 in 10^19, so a set that differs means a changed rule and not bad luck.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(draw());
  return seen;
}

using BoardRulesTest = EngineTest;

// The third and fourth rows differ only in the highest level so far. Two 3s make a 4 in the target
// cell either way, but only when the highest was 3 is the 4 reported as unlocked and owed.
TEST_F(BoardRulesTest, ADropMovesSwapsOrMerges) {
  const struct {
    Cells before, after;
    int unLockLevel;
    DropResult result;
  } cases[] = {
      {{3, E}, {E, 3}, 3, {Kind::kMoved}},
      {{3, 1}, {1, 3}, 3, {Kind::kSwapped}},
      {{3, 3}, {E, 4}, 4, {Kind::kMerged}},
      {{3, 3}, {E, 4}, 3, {.kind = Kind::kMerged, .unlockedLevel = 4}},
      {{32, 32}, {E, 33}, 32, {.kind = Kind::kMerged, .unlockedLevel = 33}},
  };
  for (const auto& c : cases) {
    Game game = WithCells(c.before, c.unLockLevel);
    EXPECT_EQ(Drop(game, {0, c.before[0]}, {1, c.before[1]}), c.result);
    EXPECT_EQ(game.levelNowList, WithCells(c.after).levelNowList);
    EXPECT_EQ(game.unLockLevel, c.result.unlockedLevel.value_or(c.unLockLevel));
    EXPECT_EQ(game.unlockOwedList,
              c.result.unlockedLevel ? Cells{*c.result.unlockedLevel} : Cells{});
  }
}

// Two fish of level 33 make a dragon, and its entry is queued behind the 6 that was already owed.
// OwedDragon gives dragons numbers of their own, so settling level 6 leaves the dragon's entry in
// place.
TEST_F(BoardRulesTest, AnUnlockOrADragonIsOwedUntilItsPopupIsSettled) {
  Game game = WithCells({33, 33}, 33);
  game.unlockOwedList = {6};
  const int dragon = Drop(game, {0, 33}, {1, 33}).dragon.value();
  EXPECT_EQ(game.unlockOwedList, (Cells{6, OwedDragon(dragon)}));
  SettleUnlock(game, 6);
  // Settling the same unlock twice has to be harmless and must not take the next entry.
  SettleUnlock(game, 6);
  EXPECT_EQ(game.unlockOwedList, Cells{OwedDragon(dragon)});
  SettleUnlock(game, OwedDragon(dragon));
  EXPECT_THAT(game.unlockOwedList, testing::IsEmpty());
}

// Every refused move must leave the whole Game equal to its copy, so a half-made change, such as a
// cell emptied before the target was checked, is caught.
TEST_F(BoardRulesTest, AStaleMoveChangesNothing) {
  Game before = WithCells({3, 4, E, P, G});
  before.fishInPoorList[3] = 3;
  before.cellNowNum = 1;
  Game game = before;

  const std::pair<Seen, Seen> drops[] = {{{2, 3}, {0, 3}},   // The fish has gone.
                                         {{1, 3}, {0, 3}},   // It has grown.
                                         {{0, 3}, {1, 3}},   // The target has grown,
                                         {{0, 3}, {1, E}},   // or has been filled,
                                         {{0, 3}, {2, 3}},   // or has been emptied.
                                         {{0, 3}, {3, 3}},   // A pond cell.
                                         {{0, 3}, {4, E}},   // A gift.
                                         {{0, 3}, {0, 3}},   // Itself.
                                         {{2, E}, {0, 3}},   // Nothing was dragged.
                                         {{0, 3}, {8, E}}};  // No such cell.
  for (const auto& [fish, target] : drops) EXPECT_EQ(Drop(game, fish, target), DropResult());
  // In order: a fish that has grown, one that has gone, a pond cell, a gift, and an index below
  // the board.
  for (const Seen fish : {Seen{1, 3}, {2, 3}, {3, 3}, {4, G}, {-1, 3}}) {
    EXPECT_FALSE(Sell(game, fish, 100));
    EXPECT_FALSE(SendToPond(game, fish));
  }
  // In order: a cell that is not a pond, a pond cell whose fish is of level 3 and not 4, and an
  // empty cell.
  for (const Seen fish : {Seen{0, 3}, {3, 4}, {2, E}}) EXPECT_FALSE(TakeFromPond(game, fish));
  EXPECT_FALSE(OpenGift(game, 0, 5));
  EXPECT_EQ(game, before);
}

// Each merge adds one. At 6 of 8 it only counts to 7; at 7 of 8 it reaches the target, earns the
// packet, starts again from 0 and raises the target by 2. From 34 the target goes to 36 and then
// stays there.
TEST_F(BoardRulesTest, TheMergeCounterEarnsARedPacketAndRaisesItsTargetUpTo36) {
  const struct {
    int count, target, nextCount, nextTarget;
  } cases[] = {{6, 8, 7, 8}, {7, 8, 0, 10}, {33, 34, 0, 36}, {35, 36, 0, 36}};
  for (const auto& c : cases) {
    Game game = WithCells({0, 0});
    game.mixCount = c.count;
    game.mixTargetCount = c.target;
    // A count back at 0 marks the rows in which the packet is earned.
    EXPECT_EQ(Drop(game, {0, 0}, {1, 0}).earnsRedPacket, c.nextCount == 0);
    EXPECT_EQ(game.mixCount, c.nextCount);
    EXPECT_EQ(game.mixTargetCount, c.nextTarget);
  }
}

// While fewer than three kinds are owned, the new dragon is of a kind not owned yet: with kinds 0
// and 3 owned it is 1, 2 or 4. Once three are owned, as 0, 1 and 3 in the last row, only those
// come again.
TEST_F(BoardRulesTest, TwoTopFishBecomeADragonOfAtMostThreeKinds) {
  const struct {
    Cells owned;
    std::set<int> next;
  } cases[] = {{{0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
               {{1, 0, 0, 2, 0}, {1, 2, 4}},
               {{1, 1, 0, 2, 0}, {0, 1, 3}}};
  for (const auto& c : cases) {
    const auto merge = [&c] {
      Game game = WithCells({33, 33}, 33);
      game.dragonNumList = c.owned;
      const int dragon = Drop(game, {0, 33}, {1, 33}).dragon.value();
      EXPECT_EQ(game.dragonNumList[dragon], c.owned[dragon] + 1);
      // A dragon is counted in its own list and takes no cell, so both cells end up empty.
      EXPECT_THAT(game.levelNowList, testing::Each(E));
      return dragon;
    };
    EXPECT_EQ(Outcomes(merge), c.next);
  }
}

// The 2000 coins fall to 1000 with the first purchase, which goes to cell 2, the only empty one.
// The next is affordable but finds no room. Selling at a price of 1000 returns 500, which makes
// 1500.
TEST_F(BoardRulesTest, BuyingNeedsCoinsAndAnEmptyCellAndSellingReturnsHalf) {
  Game game = WithCells({0, G, E, P, 0, 0, 0, 0});
  game.coins = 2000;
  EXPECT_EQ(CheckPurchase(game, 2001), Purchase::kTooDear);
  EXPECT_EQ(Buy(game, 4, 2001), std::nullopt);
  EXPECT_EQ(Buy(game, 4, 1000), 2);
  EXPECT_EQ(CheckPurchase(game, 1000), Purchase::kNoRoom);
  EXPECT_EQ(Buy(game, 4, 1000), std::nullopt);
  EXPECT_TRUE(Sell(game, {2, 4}, 1000));
  EXPECT_EQ(game.coins, 1500);
  EXPECT_THAT(game.levelNowList, ElementsAre(0, G, E, P, 0, 0, 0, 0));
}

TEST_F(BoardRulesTest, GiftsTakeOnlyEmptyCellsAndTheChestLagsBehindTheHighestLevel) {
  const auto place = [] {
    Game game = WithCells({0, E, P, G, 0, 0, E, 0});
    return PlaceGift(game).value();
  };
  EXPECT_THAT(Outcomes(place), ElementsAre(1, 6));

  Game crowded = WithCells({G, 0, 0, E, 0, 0, 0, 0});
  EXPECT_EQ(GiveFish(crowded, {0, 1}), 3);
  EXPECT_EQ(GiveFish(crowded, {0, 1}), std::nullopt);
  EXPECT_EQ(PlaceGift(crowded), std::nullopt);

  // A chest gives a fish three or four levels below the highest, but not below 0: level 10 gives 6
  // or 7, level 4 gives 0 or 1, and level 3 only 0.
  const std::pair<int, std::set<int>> chests[] = {{3, {0}}, {4, {0, 1}}, {10, {6, 7}}};
  for (const auto& chest : chests) {
    EXPECT_EQ(Outcomes([&] { return RandomChestLevel(WithCells({}, chest.first)); }), chest.second);
  }
}

// In the first board cell 3 is the last fish with a partner, and it pairs with cell 1. In the
// second the 4 is alone, so cell 2 pairs with 0 and not with its neighbour 1. Equal pond or gift
// cells are no pair, and without one both indices are -1.
TEST_F(BoardRulesTest, ThePairIsTheLastFishWithAPartnerAndItsLowestPartner) {
  const std::pair<Cells, std::pair<int, int>> cases[] = {
      {{2, 5, 2, 5}, {3, 1}}, {{1, 1, 1, 4}, {2, 0}}, {{0, P, P, G, G, 1}, {-1, -1}}};
  for (const auto& [cells, pair] : cases) EXPECT_EQ(FindPair(WithCells(cells)), pair);
}

}  // namespace
