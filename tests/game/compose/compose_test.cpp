#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "framework/events/global_event.h"
#include "game/board/drag_and_drop.h"
#include "game/compose/base_compose_board.h"
#include "game/compose/base_compose_slot.h"
#include "support/canvas_test.h"

namespace {

using namespace ComposeSystem;
using enum ComposeMessage;
using testing::ElementsAre;

struct Icon : IComposeSlotIcon {
  void Init(int level) override { shown = level; }
  void SetIconTips() override {}

  int shown = 0;
};

struct Slot : BaseComposeSlot {
  void ComposeAnimate(int a, int b, int next) override {
    BaseComposeSlot::ComposeAnimate(a, b, next);
    // Ends the merge after a fifth of a second. Until then the slot counts as composing, which is
    // the moment the drag test uses to try a second drop. Both marks are cleared before the result
    // is reported and the board refreshed.
    After(0.2f, [this, next] {
      isComposing = false;
      SetDragDropEnable(true);
      parent->OnGetOneCompose(object().Position(), next);
      parent->RefreshData();
    });
  }
};

struct Board : BaseComposeBoard {
  void OnUpgradeWeaponItem(int) override {}
  void OnGetOfflineReward(double) override {}
  void OnGetProduceGold() override {}
  void OnShowComposeEffect(Vec3, int) override {}
  void ShowChestOpenEffect() override {}
  void RefreshUIButtons() override {}
  // Two items of level 10 therefore cannot merge, on which the drag test relies.
  int GetComposeLimitLevel() const override { return 10; }
  void OnBoardComposeMessage(ComposeMessage message) override { messages.push_back(message); }
  void HearUpgrade(int level) { upgrades.push_back(level); }

  std::vector<ComposeMessage> messages;
  std::vector<int> upgrades;
};

class ComposeTest : public CanvasTest {
 protected:
  ComposeTest() {
    board.slotLayout = AddAt(canvas, {{0, 0}, {1080, 100}});
    for (int i = 0; i < kSlotCount; ++i) {
      Object& cell = Box(*board.slotLayout, "slot", {{i * 90, 0}, {80, 80}});
      // The icon has to be the cell's first child, since Shown and the tests reach it through
      // Child(0).
      auto& slot = cell.Add<Slot>();
      slot.itemIcon = Box(cell, "icon", {{0, 0}, {80, 80}});
      slot.slotIcon = slot.itemIcon->Add<Icon>();
      cell.Add<UIDragable>();
      cell.Add<UIDropArea>();
    }
  }

  void Load(const BoardData& data) {
    board.set_ComposeBoardJson(json::Write(data));
    board.InitBoard();
  }
  Object& Cell(int index) const { return board.GetSlotTransform(index); }
  std::vector<int> Shown(int count) const {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) shown.push_back(Cell(i).Child(0).Need<Icon>().shown);
    return shown;
  }
  // Parses the saved text and not the live data, so a change that was not saved is noticed.
  BoardData Stored() const { return json::Read<BoardData>(board.ComposeBoardJson()).value(); }

  Board& board = Make<Board>();
};

// The chest, -2, becomes an empty slot, and the slots that the short list leaves out are empty as
// well. Calls with an index below the board must do nothing.
TEST_F(ComposeTest, ALoadDropsChestsAndMendsAShortOrUnreadableBoard) {
  Load({.slots = {3, -2, 5}, .timers = {}});
  board.RemoveSlot(-1);
  board.RemoveSlot(11);
  EXPECT_FALSE(board.TryMatchTwo(-1, 0));
  EXPECT_THAT(Shown(4), ElementsAre(3, 0, 5, 0));

  // Text that cannot be read empties the board; the 3 and the 5 from the load before must not
  // linger.
  board.set_ComposeBoardJson("{broken");
  board.InitBoard();
  EXPECT_THAT(Shown(kSlotCount), testing::Each(0));
}

TEST_F(ComposeTest, DraggingSwapsMergesAndDeletes) {
  Object& bin = Box(canvas, "bin", {{0, 500}, {100, 100}});
  bin.Add<UIDropArea>().areaType = "delete";
  const auto hearing =
      GlobalEvent::Subscribe(ComposeEvents::OnUpgradeWeapon, board, &Board::HearUpgrade);
  // Makes the 3 from the merge below a new highest level, so the upgrade is announced once.
  board.set_HighestComposeLevel(2);
  Load({});
  Load({.slots = {2, 2, 1, 10, 10}});

  // From 2, 2, 1 this swaps the last two into 2, 1, 2. The next drag merges the outer 2s into a 3
  // in cell 2, and the one after it, dropped there during the merge, has to be refused.
  player::Drag(Cell(1), Cell(2));
  EXPECT_THAT(Shown(3), ElementsAre(2, 1, 2));
  player::Drag(Cell(0), Cell(2));
  player::Drag(Cell(1), Cell(2));  // Still merging.
  Wait(0.5f);
  EXPECT_THAT(Shown(3), ElementsAre(0, 1, 3));
  EXPECT_EQ(Stored().slots[2], 3);
  EXPECT_THAT(board.upgrades, ElementsAre(3));

  player::Drag(Cell(3), Cell(4));
  EXPECT_THAT(board.messages, ElementsAre(LIMIT_COMPOSE_LEVEL));
  player::Drag(Cell(1), bin);
  EXPECT_THAT(Shown(5), ElementsAre(0, 0, 3, 10, 10));
  // The refused 10 must be back in its own cell and not left where it was dropped.
  EXPECT_EQ(Cell(3).Child(0).Position(), Cell(3).Position());
}

// With rank 3 on offer, 29 gold is too little. From 140, buying ranks 3 and 10 leaves 10, which
// fits a price of ten gold a rank.
TEST_F(ComposeTest, BuyingNeedsGoldAndRoomAndSetsTheNextOffer) {
  Load({.buyNextItemRank = 3});
  board.set_Gold(29);
  EXPECT_FALSE(board.BuyComposeItem());
  board.set_Gold(140);
  EXPECT_TRUE(board.BuyComposeItem());
  EXPECT_EQ(Stored().buyNextItemRank, 10);
  board.set_HighestComposeLevel(2);
  EXPECT_TRUE(board.BuyComposeItem());
  EXPECT_EQ(Stored().buyNextItemRank, 1);
  EXPECT_THAT(Shown(3), ElementsAre(3, 10, 0));

  // The gold outlives a new load, and the refused purchase on a full board must not take any of
  // it.
  Load({.slots = std::vector(kSlotCount, 1)});
  EXPECT_FALSE(board.BuyComposeItem());
  EXPECT_EQ(board.Gold(), 10);
  EXPECT_THAT(board.messages,
              ElementsAre(NO_GOLD, BUY_COMPOSE_ITEM_SUCCESS, BUY_COMPOSE_ITEM_SUCCESS, NO_SPACE));
}

TEST_F(ComposeTest, AnAbsenceIsPaidUpToSixHoursButNotOnTheFirstEntry) {
  wallclock::Drive(LocalTime::From({2026, 3, 1}));
  const std::int64_t now = Board::GetTimeStamp();
  // Time stamps are in milliseconds, so this is seven hours ago.
  const BoardData away{.slots = {7}, .exitTimeStamp = now - 7 * 3'600'000};
  Board::ExtraGoldPlus() = 2;
  Load(away);
  EXPECT_EQ(board.Gold(), 0);
  Load(away);
  // The seven hours are cut to six, 21600 seconds, and doubled by the bonus set above. The first
  // load of the same data paid nothing.
  EXPECT_EQ(board.Gold(), 2 * 21600);
  Wait(0.6f);
  EXPECT_EQ(Stored().exitTimeStamp, now);

  // Of the 100 seconds, 90 count once and ten are sped up and count threefold, which gives 30; the
  // odd half second is dropped.
  EXPECT_EQ(OfflineIncome({.slots = {1, 0, 4}, .speedUpTime = 10.5f}, 100), 2 * (90 + 30));
  // An absence below zero, as after the clock was set back, pays nothing.
  EXPECT_EQ(OfflineIncome({.slots = {1}}, -100), 0);
}

TEST_F(ComposeTest, BestChestsWaitForRoomAndOpenOnATouchOrByThemselves) {
  Load({.slots = {0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5}});
  board.OpenFlyChest();
  EXPECT_EQ(board.chestOpenRewardCount, 5);
  player::Tap(Cell(1));
  Wait(1.5f);
  board.RemoveSlot(3);
  // The tapped chest has become a level 1 item, and the slot just freed has taken a waiting chest.
  EXPECT_THAT(Shown(4), ElementsAre(-3, 1, -3, -3));
  EXPECT_EQ(Cell(1).Child(0).localScale, Vec3(1));
  Wait(4);
  // The chests in cells 0 and 2 have opened by themselves by now, while the one in cell 3 came
  // later and is still closed.
  EXPECT_THAT(Shown(4), ElementsAre(1, 1, 1, -3));
}

TEST_F(ComposeTest, FiveMergesEarnOneNormalChest) {
  Load({});
  // Reports merges directly, without using up items. The count carries on between calls, so the
  // second call makes the fifth merge. Sixty refreshes give a chest ample chance to appear, early
  // or twice.
  const auto chestsAfter = [this](int merges) {
    for (int i = 0; i < merges; ++i) board.OnGetOneCompose({}, 2);
    for (int draw = 0; draw < 60; ++draw) board.RefreshData();
    return std::ranges::count(board.composeData.slots, ComposeConfig::ChestNormalID);
  };
  EXPECT_EQ(chestsAfter(4), 0);
  EXPECT_EQ(chestsAfter(1), 1);
}

}  // namespace
