/*
 * Shows one slot and turns touches and drops into calls on its board, which owns the content. The
 * board pushes levels in through SetSlot, and drops go back through TryMatchTwo or RemoveSlot.
 * `isComposing` is the lock between the two: while a merge or a chest opening plays, new levels
 * and drops are ignored, so whoever sets it must also clear it.
 */
#include "game/compose/base_compose_slot.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/board/drag_and_drop.h"
#include "game/compose/base_compose_board.h"
#include "ui/input/event_trigger_listener.h"

namespace ComposeSystem {
namespace {

constexpr float kDropPunch = 0.1f, kDropPunchSeconds = 0.5f;
constexpr float kChestPunch = 0.3f, kChestPunchSeconds = 0.25f;
constexpr float kRevealDelay = 0.8f, kRevealSeconds = 0.5f;
constexpr float kTouchedChestTime = 6;
constexpr int kChestItemLevel = 1;

// Has `callback` call the slot's method after whatever it calls already.
template <class... Args>
void Chain(std::function<void(Args...)>& callback, BaseComposeSlot& slot,
           void (BaseComposeSlot::*method)(Args...)) {
  // The handle is tested when the callback runs, not when it is made, so a slot that has gone by
  // then is skipped.
  callback = [earlier = callback, slot = Handle(slot), method](Args... args) {
    if (earlier) earlier(args...);
    if (slot) (*slot.*method)(args...);
  };
}

}  // namespace

void BaseComposeSlot::Init(int index, BaseComposeBoard& board) {
  // Listening twice would undo every swap.
  if (!parent) Listen();
  index_ = index;
  // Set after the test above, because an unset parent is what marks the first Init.
  parent = board;
}

void BaseComposeSlot::Listen() {
  UIDropArea& area = object().Need<UIDropArea>();
  Chain(area.onAnyDrag, *this, &BaseComposeSlot::OnAnyDrag);
  Chain(area.onAreaOverlap, *this, &BaseComposeSlot::OnAreaOverlap);
  Chain(area.onAreaDrop, *this, &BaseComposeSlot::OnAreaDrop);
  Chain(object().Need<UIDragable>().onDragDrop, *this, &BaseComposeSlot::OnDragDrop);
  EventTriggerListener::Get(object()).onClick.Add(*this, [this](const auto&) { OnAnyTouch(); });
}

void BaseComposeSlot::SetSlot(int level) {
  // kNothingShown differs from any real content, so the first call draws. A level refused while
  // the slot is locked is not remembered and has to be passed in again after unlocking.
  if (isComposing || level == _preLevel) return;
  UIDragable& source = object().Need<UIDragable>();
  source.isDraggable = level > kEmptySlot;
  source.PutBack();
  _preLevel = level;
  // A new chest waits its full time, whatever was left from the slot's earlier content or touches.
  _chestTime = 0;
  SetSlotDisplay(level);
}

void BaseComposeSlot::SetSlotDisplay(int level) { slotIcon->Init(level); }

void BaseComposeSlot::SetDragDropEnable(bool state) {
  object().Need<UIDragable>().SetEnabled(state);
  object().Need<UIDropArea>().SetEnabled(state);
}

void BaseComposeSlot::OnAreaDrop(Object& source) {
  const BaseComposeSlot* from = source.Get<BaseComposeSlot>();
  if (!from || isComposing || !object().Need<UIDropArea>().IsEnabled()) return;
  if (from == this) {
    // Finishing the running punch first keeps the new one from starting at a scale caught halfway.
    punch_.Complete();
    punch_ = tween::PunchScale(object(), Vec3(kDropPunch), kDropPunchSeconds);
  } else {
    parent->TryMatchTwo(from->index_, index_);
  }
  // Gets the index of the slot the item came from, and runs even when TryMatchTwo moved nothing.
  OnDropSuccess(from->index_);
}

// Runs on the slot that was dragged, unlike OnAreaDrop, which runs on the one dropped on.
void BaseComposeSlot::OnDragDrop(Object& target) {
  const UIDropArea* area = target.Get<UIDropArea>();
  if (area && area->AreaType() == "delete") OnDropDelete();
}

void BaseComposeSlot::OnDropDelete() {
  if (!isComposing) parent->RemoveSlot(index_);
}

void BaseComposeSlot::ComposeAnimate(int /*weaponRankA*/, int /*weaponRankB*/, int /*nextRank*/) {
  Log("合成动画");
  SetDragDropEnable(false);
  isComposing = true;
}

void BaseComposeSlot::SpawnGoldAnimate() {
  if (!object().Need<UIDragable>().isDragging) SetDragDropEnable(false);
}

// 6 is past the 5 seconds of `waitForOpenDuration`, so a chest opens at the next unlocked update.
// Without a chest the value is not used, and SetSlot clears it when the content changes.
void BaseComposeSlot::OpenChest() { _chestTime = kTouchedChestTime; }

void BaseComposeSlot::OnUpdate() {
  if (!IsChestType() || isComposing) return;
  _chestTime += FrameTime();
  if (_chestTime < waitForOpenDuration) return;
  _chestTime = 0;
  CheckOpenChest();
}

void BaseComposeSlot::CheckOpenChest() {
  if (!parent || index_ < 0 || index_ >= kSlotCount) return;
  int& content = parent->composeData.slots[index_];
  // OnUpdate went by what is shown; this goes by the board's data, which may have changed since.
  if (content >= kEmptySlot) return;
  // The board holds the item from here on, while the old id is kept just to choose the effect.
  const int chest = std::exchange(content, kChestItemLevel);
  const int chestType = chest == ComposeConfig::ChestBestID   ? 2
                        : chest == ComposeConfig::ChestGoodID ? 1
                                                              : 0;
  OpenCheckEffect(kChestItemLevel, chestType);
}

void BaseComposeSlot::OpenCheckEffect(int level, int /*chestType*/) {
  // Older tweens would fight over the scale. The punch ends at 0.25 seconds, the growth to full
  // size runs from 0.8 to 1.3, and the slot unlocks at 0.8.
  tween::Kill(*itemIcon);
  itemIcon->SetScale(0);
  tween::PunchScale(*itemIcon, Vec3(kChestPunch), kChestPunchSeconds);
  tween::Scale(*itemIcon, 1, kRevealSeconds).Delay(kRevealDelay).With(Ease::OutElastic);
  _DelaySetSlot(kRevealDelay, level);
}

void BaseComposeSlot::_DelaySetSlot(float delay, int level) {
  isComposing = true;
  // Draws the item at once, while OpenCheckEffect has the icon at scale 0, so the change of
  // picture is hidden.
  SetSlotDisplay(level);
  // A timed call, since a routine would stop, and leave the slot locked, if the board were hidden.
  After(delay, [this, level] {
    // Unlocking comes first because SetSlot refuses a locked slot. That call makes the item
    // draggable and ends the slot's time as a chest.
    isComposing = false;
    SetSlot(level);
  });
}

}  // namespace ComposeSystem
