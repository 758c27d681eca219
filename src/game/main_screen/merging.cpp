// The main screen's board: drawing it from the saved game, and what a dragged fish does to it.
#include <fmt/core.h>

#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "engine/widgets/button.h"
#include "game/board/drag_and_drop.h"
#include "game/board/fish_item.h"
#include "game/game_manager.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/ui_unlock.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kBinTint = 0.3f;

// A cell's value is a fish's level or one of three marks. The pond mark carries no level, so that
// one is read from fishInPoorList at the same index.
void Draw(fishItem& cell, const board::Game& game) {
  switch (const int value = game.levelNowList[cell.index]) {
    case kEmptyCell:
      return cell.ShowEmpty();
    case kGiftCell:
      return cell.ShowGift();
    case kPondCell:
      return cell.ShowPondFish(game.fishInPoorList[cell.index]);
    default:
      return cell.ShowFish(value);
  }
}

}  // namespace

// The grid's children stand in the order of the saved lists, so one index serves both.
fishItem& UIGameMain::Cell(int index) const { return fishGrid->Child(index).Need<fishItem>(); }

void UIGameMain::WireCells() {
  for (int i = 0; i < kCellCount; ++i) {
    fishItem& cell = Cell(i);
    cell.backBtn->onClick.Add(*this, [this, &cell] { OnClickBackBtn(cell); });
    cell.outBtn->onClick.Add(*this, [this, &cell] { OnClickOutBtn(cell); });
    cell.LetButtonsTakeTouches();
  }
}

void UIGameMain::RefreshFish(bool isFirstInGame) {
  board::Game& game = GameSave::Data();
  for (int i = 0; i < kCellCount; ++i) {
    // A chest or a coin fish does not outlast the screen that placed it.
    if (isFirstInGame && board::OpenGift(game, i, kEmptyCell)) GameSave::Save();
    // A busy cell keeps its animated picture. Whoever clears the mark has to refresh afterwards,
    // as ShowMerge does.
    if (!Cell(i).IsBusy()) Draw(Cell(i), game);
  }
  // The board may have changed under a fish in hand, so its partners are lit afresh.
  if (UIDragable::IsAnyDragging()) BeginDragFish(UIDragable::CurrentDragSource()->Need<fishItem>());
  RefreshIncome();
  RefreshBuyButton();
}

void UIGameMain::BeginDragFish(fishItem& item) {
  for (int i = 0; i < kCellCount; ++i) {
    // The dragged fish's own cell is left out. A cell whose fish is in the pond holds a mark
    // instead of a level, so it doesn't match either.
    const bool isPartner = i != item.index && GameSave::Data().levelNowList[i] == item.level;
    Cell(i).lightOBJ->SetActive(isPartner);
  }
}

void UIGameMain::EndDragFish() {
  for (int i = 0; i < kCellCount; ++i) Cell(i).lightOBJ->SetActive(false);
  OnDragToDeleteBtn(false);
}

// Serves the player's drags and the auto-merge alike. Drop changes the game and reports what
// happened; a refusal changes nothing here and skips the save.
void UIGameMain::OnDragEnd(fishItem& item, fishItem& targetItem) {
  if (item.IsBusy() || targetItem.IsBusy()) return;
  using Kind = board::DropResult::Kind;
  const board::DropResult result = board::Drop(GameSave::Data(), item.Seen(), targetItem.Seen());
  if (result.kind == Kind::kRefused) return;
  GameSave::Save();

  if (result.kind == Kind::kMerged) {
    ShowMerge(targetItem, result);
  } else {
    targetItem.Bounce();
    item.Bounce();
  }
  // After a merge the target is already busy, so this redraws the other cells and leaves the
  // target to its slide.
  RefreshFish();
}

// The merge is saved already. The target goes on showing the two fish until they meet.
void UIGameMain::ShowMerge(fishItem& target, const board::DropResult& merge) {
  PlaySound("mix");
  target.partical->Play();
  RefreshMixCount();
  target.SetBusy(true);
  // The result is captured by value, since the caller's copy is gone by the time the slide ends.
  PlayMergeSlide(target.icon->object(), [this, &target, merge] {
    // Cleared before RefreshFish, which would otherwise skip this cell and leave the two old fish
    // on it.
    target.SetBusy(false);
    target.Bounce();
    RefreshFish();
    AnnounceUnlock(merge);
  });
  // Asked for at once, without waiting for the slide.
  if (merge.earnsRedPacket) GameManager::RequestRedPacket();
}

void UIGameMain::ShowOwedUnlocks() {
  if (GameSave::Data().unlockOwedList.empty()) return;
  UIManager::Instance().OpenWindow<UIUnlock>()->InitOwed();
}

// One merge can bring both a dragon and a new level; the dragon's window is then opened first.
void UIGameMain::AnnounceUnlock(const board::DropResult& merge) {
  UIManager& windows = UIManager::Instance();
  if (merge.dragon) windows.OpenWindow<UIUnlock>()->InitDragon(*merge.dragon);
  if (merge.unlockedLevel) {
    RefreshLevelAward();
    windows.OpenWindow<UIUnlock>()->Init(*merge.unlockedLevel);
  }
}

void UIGameMain::RefreshMixCount() {
  const board::Game& game = GameSave::Data();
  mixCountTex->text = fmt::format("再合成{}次最大获得红包", game.mixTargetCount - game.mixCount);
  // Both counts are integers, so without the casts the bar would stay empty until the target: 30
  // of 100 fills 0.3 and leaves 70 in the text.
  mixCountSlider->fillAmount =
      static_cast<float>(game.mixCount) / static_cast<float>(game.mixTargetCount);
}

void UIGameMain::DragToDelete(fishItem& item) {
  // The bin is restored before the checks, so a drop that sells nothing also puts it back to rest.
  OnDragToDeleteBtn(false);
  if (item.level < 0 || item.IsBusy()) return;
  // The price handed over is the one BuyFish uses for that level. A refused sale ends here,
  // without sound, save or coins.
  if (!board::Sell(GameSave::Data(), item.Seen(), board::PriceOf(item.level))) return;
  PlaySound("delete");
  GameSave::Save();
  FlyCoin(false);
  coinFLY->Emit(deleteBtnEffect->object().Position(), coinFLY->targetObject->Position());
  RefreshFish();
}

// True tints and enlarges the bin, false returns it to rest. EndDragFish and DragToDelete both
// pass false, and doing so twice changes nothing.
void UIGameMain::OnDragToDeleteBtn(bool isNow) {
  deleteBtnEffect->factor = isNow ? kBinTint : 0;
  deleteBtnEffect->object().SetScale(isNow ? 1.2f : 1);
}
