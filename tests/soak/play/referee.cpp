/*
 * Sets the stored save, the live game and the screen against one another, and raises an Error at
 * the first rule that fails. Inspect drives it: a changed save is parsed, checked by itself, then
 * handed to Account, which explains the difference from the last one by merges, chests and at most
 * one purchase, sale or tutorial fish. CheckScreen then compares the main screen with the live
 * game, and allows for animations by remembering when things last looked right. Account works on
 * the cells, bin and save of the frame before, so Inspect refreshes those only afterwards.
 */
#include "soak/play/referee.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "framework/saves/save_repair.h"
#include "framework/saves/stored_record.h"
#include "framework/tools/string_tool.h"
#include "game/board/drag_and_drop.h"
#include "game/board/fish_item.h"
#include "game/game_manager.h"
#include "game/main_screen/ui_game_main.h"
#include "game/pond/fish_poor_manager.h"
#include "simulator/simulator.h"
#include "soak/play/sight.h"
#include "ui/index/ui_switch_child.h"

namespace soak {
namespace {

using Game = Referee::Game;

// The longest that a fish may be away from its place: merging, leaping or waiting to be put back.
constexpr double kLongestAbsence = 8;
// The coin fish's pay is counted when it spills its first coins.
constexpr double kLongestCounterLag = 1;
// The ledger and the census are costly, and what they find does not go away.
constexpr int kFramesPerCensus = 64;
// About twice what the busiest play reaches, with every window made.
constexpr Application::Stats kMostLive{
    .objects = 4000, .tweens = 150, .routines = 50, .listeners = 450};
// The children of one object. The longest lists, the fish map and the shop, have half as many.
constexpr int kLargestCrowd = 80;

// The arguments are worked out even when the rule holds. Checks that run often and have a costly
// message, such as a path or a written-out game, therefore use a plain if and throw.
template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> otherwise, Arguments&&... arguments) {
  if (!holds) throw Error(fmt::format(otherwise, std::forward<Arguments>(arguments)...));
}

// Weighed so that a merge changes nothing: a fish is as heavy as the two that made it.
struct Stock {
  // Two fish of level 3 weigh 8 + 8 = 16, as much as one of level 4. A merge thus lowers the count
  // by one and leaves the weight alone.
  std::int64_t count = 0, weight = 0;

  void Add(int level, std::int64_t fish = 1) {
    count += fish;
    weight += fish * (std::int64_t{1} << level);
  }
  void Add(const Game& game, int sign) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      // A cell's fish is listed either on the board or in the pond, so the larger entry is its
      // level. Below zero there is no fish.
      const int level = std::max(game.levelNowList[cell], game.fishInPoorList[cell]);
      if (level >= 0) Add(level, sign);
    }
    for (const int dragons : game.dragonNumList) Add(kFirstDragonId, sign * dragons);
  }
  // The level, if this is exactly one fish gained (sign 1) or lost (sign -1).
  std::optional<int> OneFish(int sign) const {
    // A lost fish of level 5 leaves count -1 and weight -32; times the sign that is 32, a single
    // bit with five zeros below it. A weight of zero has no single bit and gives nothing.
    const auto size = static_cast<std::uint64_t>(weight * sign);
    if (count != sign || !std::has_single_bit(size)) return std::nullopt;
    return std::countr_zero(size);
  }
};

int MergesBetween(const Game& before, const Game& after) {
  // The counter starts over at its target, so a fall means that it has wrapped: from 9 of 10 to 0
  // is -9 + 10 = 1 merge.
  const int merges = after.mixCount - before.mixCount;
  return merges < 0 ? merges + before.mixTargetCount : merges;
}

Game WithoutGifts(Game game) {
  std::ranges::replace(game.levelNowList, kGiftCell, kEmptyCell);
  return game;
}

void CheckIsSound(const Game& game) {
  Require(std::isfinite(game.coins) && game.coins >= 0, "the coins are {}", game.coins);
  // A save that the repair would change is one that the game should never have written.
  Require(Repaired(game) == game, "the saved game is impossible: {}", json::Write(game));
  const int best =
      std::max(std::ranges::max(game.levelNowList), std::ranges::max(game.fishInPoorList));
  Require(best <= game.unLockLevel, "a fish of level {} is there before its unlock", best);
}

void CheckLedger() {
  const simulator::Ledger ledger = simulator::ReadLedger();
  std::int64_t paidOut = 0;
  for (const auto& withdrawal : ledger.withdrawals) paidOut += withdrawal.fen;
  // Both purses must add up by themselves, and the withdrawals, turned from fen into coins, must
  // equal what has left the two together.
  const bool balances =
      ledger.coins.AddsUp() && ledger.redPackets.AddsUp() &&
      paidOut * simulator::kCoinsPerFen == ledger.coins.withdrawn + ledger.redPackets.withdrawn;
  if (!balances) throw Error("the ledger does not balance: " + json::Write(ledger));
}

void CheckCrowds(const Object& parent) {
  // Looking at each parent by itself names the list that grows, even while the total is still
  // within its limit.
  if (parent.ChildCount() > kLargestCrowd) {
    throw Error(fmt::format("{} has {} children", parent.Path(), parent.ChildCount()));
  }
  for (const Object& child : parent.ChildView()) CheckCrowds(child);
}

void TakeCensus() {
  const auto [objects, tweens, routines, listeners] = Application::Current().CountLive();
  Require(objects <= kMostLive.objects && tweens <= kMostLive.tweens &&
              routines <= kMostLive.routines && listeners <= kMostLive.listeners,
          "{} objects, {} tweens, {} routines and {} listeners have piled up", objects, tweens,
          routines, listeners);
  for (const Object* root : Stage::Current().Roots()) CheckCrowds(*root);
}

void CheckCell(const UIGameMain& screen, const fishItem& cell, const Game& game) {
  const int value = game.levelNowList[cell.index];
  const int level = std::max(value, game.fishInPoorList[cell.index]);
  const bool hasFish = level >= 0;
  const auto holds = [&](const Object& gift) {
    return gift.IsActiveInTree() && gift.Parent() == &cell.object();
  };
  // The two gifts are added as numbers, so a gift cell must hold exactly one of them: both
  // together make 2, which does not equal true. Levels count from 0 but are shown from 1, so level
  // 0 reads LV.1.
  const bool matches =
      cell.level == level && cell.icon->IsLive() == hasFish &&
      cell.levelNumTex->IsLive() == hasFish && cell.mask->IsActive() == (value == kPondCell) &&
      holds(screen.boxBtn->object()) + holds(*screen.coinFishBtn) == (value == kGiftCell) &&
      (!hasFish || (cell.levelNumTex->text == fmt::format("LV.{}", level + 1) &&
                    cell.icon->sprite == GameManager::Instance().GetSpriteFromIndex(level)));
  Require(matches, "cell {} is saved as {}, but does not look it", cell.index, value);
}

bool IsIconAtRest(const fishItem& cell) {
  constexpr float kBobbing = 20;
  const Object& icon = cell.icon->object();
  // The icon bobs, so a small offset still counts as rest. Depth is left out.
  const Vec3 offset = icon.LocalPosition() - fishItem::kIconRest;
  return icon.Parent() == &cell.object() && std::hypot(offset.x, offset.y) < kBobbing;
}

// By cell; null where none swims.
std::array<const fishItem*, kCellCount> Swimmers(const Game& game) {
  std::array<const fishItem*, kCellCount> swimmers{};
  for (const Object& child : FishPoorManager::instance().object().ChildView()) {
    const auto* fish = child.Get<fishItem>();
    if (!fish) continue;
    // A cell may have one swimmer at most, and its level must be the saved one. The checked access
    // comes first, so a bad index raises an error before the plain ones use it.
    Require(!swimmers.at(fish->index) && game.fishInPoorList[fish->index] == fish->level,
            "a fish of level {} swims for cell {}, and is not saved", fish->level, fish->index);
    swimmers[fish->index] = fish;
  }
  return swimmers;
}

}  // namespace

void Referee::Inspect(bool wasRelease) {
  if (std::string text = Store::Game().GetString(RecordKey<Game>("game")); text != savedText_) {
    const std::optional<Game> game = json::Read<Game>(text);
    Require(game.has_value(), "the saved game cannot be read: {}", text);
    CheckIsSound(*game);
    // What was stored before the first start is where the account opens.
    if (!liveCells_.empty()) Account(saved_, *game, wasRelease);
    saved_ = *game;
    savedText_ = std::move(text);
  }
  liveCells_ = GameSave::Data().levelNowList;

  if (const UIGameMain* screen = MainScreen()) {
    // A gift may be on the live board and not yet in the save, so gifts are blanked on both sides.
    // Anything else must have been saved by the end of the frame.
    if (WithoutGifts(GameSave::Data()) != WithoutGifts(saved_)) {
      throw Error(fmt::format("the game is {}, but saved as {}", json::Write(GameSave::Data()),
                              savedText_));
    }
    CheckScreen(*screen);
    binShown_ = screen->deleteBtnEffect->object().WorldRect();
  } else {
    // Without a main screen nothing can be seen to be right, so the clocks are kept at now.
    // Otherwise a long loading screen would count as a lagging counter or an absent fish.
    lastCounted_ = GameTime();
    lastAtRest_.fill(GameTime());
    binShown_ = {};
  }

  // The count begins at zero, so the first call takes a census, and then every 64th after it.
  if (--framesToCensus_ > 0) return;
  framesToCensus_ = kFramesPerCensus;
  CheckLedger();
  TakeCensus();
}

// Merges and chests come in any frame. Beside them, one touch may buy, sell or be given one fish.
void Referee::Account(const Game& before, const Game& after, bool wasRelease) {
  Stock gain;
  gain.Add(after, 1);
  gain.Add(before, -1);

  const int merges = MergesBetween(before, after);
  // Each merge took one fish off the count; adding them back leaves only what merges do not
  // explain.
  gain.count += merges;
  tally_.merges += merges;

  for (int cell = 0; cell < kCellCount; ++cell) {
    const int level = after.levelNowList[cell];
    // The chest is known from the live cells of the frame before. Its fish is taken out of the
    // gain, so that it cannot pass for a bought one.
    if (liveCells_[cell] != kGiftCell || level < 0) continue;
    Require(level <= std::max(after.unLockLevel - 3, 0), "the chest held level {}", level);
    gain.Add(level, -1);
    ++tally_.chests;
  }

  // This is a lower bound, since coins may also be earned meanwhile. With 500 coins and a price of
  // 100, a purchase must leave at least 400, and a sale at least 550.
  double leastCoins = before.coins;
  const std::optional<int> gained = gain.OneFish(1), lost = gain.OneFish(-1);
  if (const int purchases = CountPurchases(); purchases > 0) {
    Require(purchases == 1 && wasRelease && gained && *gained <= std::max(after.unLockLevel - 2, 0),
            "a purchase did not bring one fish that is for sale");
    leastCoins -= board::PriceOf(*gained);
    ++tally_.purchases;
  } else if (lost && wasRelease && binShown_.Contains(input::PointerPosition())) {
    leastCoins += board::PriceOf(*lost) / 2;
    ++tally_.sales;
  } else {
    // The 1 is a level, not a number of fish.
    const bool isTutorialsFish = gained == 1 && !before.isTutorial && after.isTutorial;
    // Count and weight must both be zero: a level 2 fish that became level 3 leaves the count
    // alone but adds 4 to the weight.
    Require(isTutorialsFish || (gain.count == 0 && gain.weight == 0),
            "no rule leads from the cells {} and the pond {} to {} and {}",
            fmt::join(before.levelNowList, ","), fmt::join(before.fishInPoorList, ","),
            fmt::join(after.levelNowList, ","), fmt::join(after.fishInPoorList, ","));
  }

  Require(after.coins >= leastCoins, "{} coins are left, and should be {}", after.coins,
          leastCoins);
  Require(after.unLockLevel >= before.unLockLevel && after.isTutorial >= before.isTutorial,
          "progress has been lost");
}

int Referee::CountPurchases() {
  if (!MainScreen()) return 0;
  // An empty handle means that the manager is new to the referee, so its purchases are counted
  // from zero. Reading the count also uses it up: a second call finds no purchases until more are
  // made.
  if (!manager_) purchasesSeen_ = 0;
  manager_ = GameManager::Instance();
  return manager_->buyFishCount - std::exchange(purchasesSeen_, manager_->buyFishCount);
}

void Referee::CheckScreen(const UIGameMain& screen) {
  const Game& game = GameSave::Data();
  if (screen.moneyNumTex->text == StringTool::FormatKMBT(game.coins, "F0"))
    lastCounted_ = GameTime();
  Require(GameTime() - lastCounted_ < kLongestCounterLag, "the counter shows {} for {} coins",
          screen.moneyNumTex->text, game.coins);

  const auto swimmers = Swimmers(game);
  for (int i = 0; i < kCellCount; ++i) {
    const fishItem& cell = screen.Cell(i);
    // A busy cell may differ from the save for a while; the absence limit below still applies to
    // it.
    if (!cell.IsBusy()) CheckCell(screen, cell, game);

    // A fish in the player's hand is not missing, however long it is held.
    const bool isHeld = cell.object().Need<UIDragable>().isDragging && input::IsHeld();
    const bool swims = swimmers[i] && swimmers[i]->object().IsActive();
    // This works both ways: a pond cell needs a visible swimmer, and any other cell must have
    // none.
    if (isHeld ||
        (!cell.IsBusy() && IsIconAtRest(cell) && swims == (game.levelNowList[i] == kPondCell))) {
      lastAtRest_[i] = GameTime();
    }
    Require(GameTime() - lastAtRest_[i] < kLongestAbsence, "the fish of cell {} has not come back",
            i);
  }
}

}  // namespace soak
