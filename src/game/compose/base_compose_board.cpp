/*
 * Runs the merge board on `composeData`, which holds the true state; the slots are only redrawn
 * from it by RefreshData. InitBoard has to come first, because LoadBoard gives the lists the
 * length that the other methods index by. A merge changes the data in TryMatchTwo, plays in the
 * target slot, and returns through OnGetOneCompose, which counts it, may place a chest and saves.
 */
#include "game/compose/base_compose_board.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/platform/json.h"
#include "framework/events/global_event.h"
#include "framework/saves/game_save.h"
#include "framework/tools/my_random.h"
#include "game/compose/base_compose_slot.h"

namespace ComposeSystem {
namespace {

constexpr int kMergesPerChest = 5;
constexpr float kChestChance = 0.5f;
constexpr int kFlyChestCount = 8;
// The next item on sale lies two to four levels below the highest.
constexpr int kSaleLevelGap = 2, kSaleLevelChoices = 3;
constexpr float kOfflineSaveDelay = 0.5f;

struct SharedByBoards {
  double produceGold = 0, extraGoldPlus = 1;
  bool firstEnterCheck = false;
};

bool IsSlot(int index) { return index >= 0 && index < kSlotCount; }

}  // namespace

double& BaseComposeBoard::ProduceGold() { return Global<SharedByBoards>().produceGold; }
double& BaseComposeBoard::ExtraGoldPlus() { return Global<SharedByBoards>().extraGoldPlus; }
bool& BaseComposeBoard::firstEnterCheck() { return Global<SharedByBoards>().firstEnterCheck; }

std::int64_t BaseComposeBoard::GetTimeStamp() { return GameSave::GetTimeStamp(); }

std::int64_t BaseComposeBoard::GetTimeStampOffsetNow(std::int64_t timeStamp) {
  return GameSave::GetTimeStampOffsetNow(timeStamp);
}

void BaseComposeBoard::OnUpdate() { refreshDataTimer += FrameTime(); }

void BaseComposeBoard::InitBoard() {
  LoadBoard();
  for (Object* child : slotLayout->Children()) {
    child->Need<BaseComposeSlot>().Init(child->SiblingIndex(), *this);
  }
  if (std::exchange(firstEnterCheck(), true)) OfflineRewardCheck();
  RefreshData();
}

// Text that is empty or unreadable gives a new board, but only the unreadable kind is reported.
void BaseComposeBoard::LoadBoard() {
  const std::string text = ComposeBoardJson();
  std::string why;
  const std::optional<BoardData> stored = json::Read<BoardData>(text, &why);
  if (!stored && !text.empty()) ReportWarning("the stored merge board is unreadable: " + why);
  composeData = stored.value_or(BoardData());
  composeData.slots.resize(kSlotCount);
  composeData.timers.resize(kSlotCount);
  // Chest ids lie below kEmptySlot, so this turns stored chests into empty slots.
  for (int& slot : composeData.slots) slot = std::max(slot, kEmptySlot);
}

void BaseComposeBoard::SaveBoard() {
  // The text must be handed over before the save is written, or the save would hold the previous
  // board.
  set_ComposeBoardJson(json::Write(composeData));
  GameSave::Save();
}

void BaseComposeBoard::RefreshData() {
  // Comes first so that chests placed now are drawn in the same pass.
  CheckAfterComposeResult();
  for (Object* child : slotLayout->Children()) {
    // A layout with more children than slots stays in range; the extra ones repeat the last slot.
    const int index = std::min(child->SiblingIndex(), kSlotCount - 1);
    child->Need<BaseComposeSlot>().SetSlot(composeData.slots[index]);
  }
  double income = 0;
  for (const int level : composeData.slots) income += ComposeConfig::GetComposeIdleReward(level);
  // Replaces the shared figure, so it is the income of the board refreshed last, not a sum over
  // boards.
  ProduceGold() = income * (composeData.IsProduceSpeedUp() ? ComposeConfig::ProduceSpeedUpMult : 1);
  RefreshUIButtons();
}

void BaseComposeBoard::OfflineRewardCheck() {
  if (composeData.exitTimeStamp == 0) return;
  const std::int64_t now = GetTimeStamp();
  // The stamps are in milliseconds and OfflineIncome takes seconds: 90000 away becomes 90.
  const double msAway = static_cast<double>(now) - static_cast<double>(composeData.exitTimeStamp);
  const double reward = ExtraGoldPlus() * OfflineIncome(composeData, msAway / 1000);
  OnGetOfflineReward(reward);
  set_Gold(Gold() + reward);
  // Moving the stamp to now keeps the same absence from being paid twice.
  composeData.exitTimeStamp = now;
  After(kOfflineSaveDelay, [this] { SaveBoard(); });
}

bool BaseComposeBoard::BuyComposeItem() {
  const CSVCompose item = ComposeConfig::GetComposeData(composeData.buyNextItemRank);
  // Space is named before gold: a full board reports NO_SPACE even when the player is also too
  // poor.
  if (composeData.IsFull() || Gold() < item.cost) {
    OnBoardComposeMessage(composeData.IsFull() ? ComposeMessage::NO_SPACE
                                               : ComposeMessage::NO_GOLD);
    return false;
  }
  set_Gold(Gold() - item.cost);
  AddComposeItem(item.level);

  // With a highest level of 10 the next item is 8, 7 or 6. With 3 it would be 1, 0 or -1, and the
  // line below raises that to 1.
  const int next = HighestComposeLevel() - MyRandom::Range(0, kSaleLevelChoices) - kSaleLevelGap;
  composeData.buyNextItemRank = next < 1 ? 1 : std::min(GetComposeLimitLevel(), next);
  SaveBoard();
  OnBoardComposeMessage(ComposeMessage::BUY_COMPOSE_ITEM_SUCCESS);
  return true;
}

// Levels 3 and 3 leave `a` empty and put 4 in `b`; 3 and 5 change places, and so do an item and an
// empty slot. Slot `a` is expected to hold an item: SetSlot makes chests undraggable, and two
// equal chests would pass for a pair here.
bool BaseComposeBoard::TryMatchTwo(int a, int b) {
  if (a == b || !IsSlot(a) || !IsSlot(b)) return false;
  auto& slots = composeData.slots;
  auto& timers = composeData.timers;
  const int level = slots[a];
  if (level != slots[b] || level == kEmptySlot) {
    std::swap(slots[a], slots[b]);
    std::swap(timers[a], timers[b]);
  } else if (level >= GetComposeLimitLevel()) {
    OnBoardComposeMessage(level < ComposeConfig::ComposeMaxLevel
                              ? ComposeMessage::LIMIT_COMPOSE_LEVEL
                              : ComposeMessage::MAX_COMPOSE_LEVEL);
    return false;
  } else {
    // Fetched before the data changes, since a missing slot object raises an error and would
    // otherwise leave half a merge behind.
    BaseComposeSlot& target = GetSlotTransform(b).Need<BaseComposeSlot>();
    slots[a] = kEmptySlot;
    timers[a] = 0;
    slots[b] = level + 1;
    // Has to run before RefreshData: it locks the target, which then keeps its old picture until
    // the animation is over.
    target.ComposeAnimate(level, level, level + 1);
  }
  RefreshData();
  return true;
}

void BaseComposeBoard::OnGetOneCompose(Vec3 position, int nextLevel) {
  ++_composeCounter;
  OnShowComposeEffect(position, nextLevel);
  if (nextLevel > HighestComposeLevel()) {
    set_HighestComposeLevel(nextLevel);
    OnUpgradeWeaponItem(nextLevel);
    // Saved before the event goes out, so its listeners find the new level already stored.
    SaveBoard();
    GlobalEvent::Dispatcher(ComposeEvents::OnUpgradeWeapon, nextLevel);
  }
  CheckAfterComposeResult();
  SaveBoard();
}

// Changes only the data; a chest appears with the next RefreshData. Normal chests wait until no
// best chest is pending.
void BaseComposeBoard::CheckAfterComposeResult() {
  // Each chest is counted off only once it has a slot: with 8 due and 3 slots free, 5 stay for
  // later calls.
  if (chestOpenRewardCount > 0) {
    while (chestOpenRewardCount > 0 && Place(ComposeConfig::ChestBestID)) --chestOpenRewardCount;
  } else if (_composeCounter >= kMergesPerChest) {
    const bool isPlaced =
        MyRandom::Range(0.0f, 1.0f) < kChestChance && Place(ComposeConfig::ChestNormalID);
    // A lost roll or a full board leaves the counter at 5, so the next call rolls again without
    // another merge.
    _composeCounter = isPlaced ? 0 : kMergesPerChest;
  }
}

void BaseComposeBoard::OpenFlyChest() {
  // Set, not added: 2 chests still waiting become 8, not 10.
  chestOpenRewardCount = kFlyChestCount;
  CheckAfterComposeResult();
  RefreshData();
}

void BaseComposeBoard::AddComposeItem(int rank) {
  Place(rank);
  RefreshData();
}

void BaseComposeBoard::RemoveSlot(int index) {
  if (!IsSlot(index)) return;
  composeData.slots[index] = kEmptySlot;
  composeData.timers[index] = 0;
  RefreshData();
}

bool BaseComposeBoard::Place(int content) {
  const auto slot = std::ranges::find(composeData.slots, kEmptySlot);
  if (slot == composeData.slots.end()) return false;
  *slot = content;
  return true;
}

}  // namespace ComposeSystem
