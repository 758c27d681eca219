// One slot of a BaseComposeBoard. It sits beside a UIDragable and a UIDropArea.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

class UIDropArea;

namespace ComposeSystem {

class BaseComposeBoard;
class IComposeSlotIcon;

class BaseComposeSlot : public Component {
 public:
  // A chest that nobody touches opens after this many seconds.
  static constexpr float waitForOpenDuration = 5;

  Handle<IComposeSlotIcon> slotIcon;
  Handle<Object> itemIcon;
  // While true the slot keeps showing what it shows.
  bool isComposing = false;
  Handle<BaseComposeBoard> parent;

  int index() const { return index_; }
  void set_index(int value) { index_ = value; }
  bool IsChestType() const { return _preLevel < 0; }

  void Init(int index, BaseComposeBoard& board);
  void SetSlot(int level);
  void SetDragDropEnable(bool state);
  // Turns the slot's chest, if it has one, into an item.
  void CheckOpenChest();

  // Ends the chest's wait.
  virtual void OpenChest();
  // `chestType` counts from 0 for a normal chest to 2 for the best.
  virtual void OpenCheckEffect(int level, int chestType);
  virtual void SetSlotDisplay(int level);
  // These two lock the slot. An override plays its animation and then unlocks it; after a merge it
  // also tells the board's OnGetOneCompose.
  virtual void SpawnGoldAnimate();
  virtual void ComposeAnimate(int weaponRankA, int weaponRankB, int nextRank);
  virtual void OnAreaOverlap(UIDropArea& /*area*/, Object& /*source*/, bool /*entering*/) {}
  virtual void OnDropSuccess(int /*index*/) {}
  virtual void OnDropDelete();

 protected:
  BaseComposeSlot() = default;

  virtual void OnAnyDrag(Object& /*source*/, bool /*isDragging*/) {}
  void OnUpdate() override;

 private:
  static constexpr int kNothingShown = -9999;

  void Listen();
  void OnAnyTouch() { OpenChest(); }
  void OnAreaDrop(Object& source);
  void OnDragDrop(Object& target);
  void _DelaySetSlot(float delay, int level);

  int index_ = 0;
  int _preLevel = kNothingShown;
  float _chestTime = 0;
  Transient<Tween> punch_;
};

}  // namespace ComposeSystem
