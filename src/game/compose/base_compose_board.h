// A merge board of twelve slots with chests, buying and idle income. A subclass gives it its looks,
// and overrides the IComposeSave accessors to keep it in the saved game.
#pragma once

#include "engine/core/object.h"
#include "game/compose/compose_data.h"

namespace ComposeSystem {

class BaseComposeBoard : public Component, public IComposeSave {
 public:
  // Its children carry the slots.
  Handle<Object> slotLayout;
  BoardData composeData;
  float refreshDataTimer = 0, extraChestTimer = 0;
  int _getExtraChestCount = 0;
  int chestOpenRewardCount = 0;  // Best chests that are still waiting for a slot.

  // Shared by all boards: the income of a second, the multiplier of offline income, and whether a
  // board has been entered before in this run.
  static double& ProduceGold();
  static double& ExtraGoldPlus();
  static bool& firstEnterCheck();

  // Milliseconds by the local clock.
  static std::int64_t GetTimeStamp();
  static std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp);

  int HighestComposeLevel() const override { return highestLevel_; }
  void set_HighestComposeLevel(int level) override { highestLevel_ = level; }
  double Gold() const override { return gold_; }
  void set_Gold(double gold) override { gold_ = gold; }
  std::string ComposeBoardJson() const override { return boardJson_; }
  void set_ComposeBoardJson(std::string text) override { boardJson_ = std::move(text); }

  // Chests do not survive this.
  virtual void InitBoard();
  virtual void OnUpgradeWeaponItem(int level) = 0;
  virtual void OnGetOfflineReward(double reward) = 0;
  virtual void OnGetProduceGold() = 0;
  virtual void OnShowComposeEffect(Vec3 position, int level) = 0;
  virtual void ShowChestOpenEffect() = 0;
  virtual void RefreshUIButtons() = 0;
  // Items of this level no longer merge.
  virtual int GetComposeLimitLevel() const = 0;
  virtual bool BuyComposeItem();
  virtual void OnBoardComposeMessage(ComposeMessage message) = 0;

  void SaveBoard();
  void RefreshData();
  void OfflineRewardCheck();

  // Merges the item in slot `a` into slot `b`, or swaps the two. False when nothing moves.
  bool TryMatchTwo(int a, int b);
  // For the slot to call when its merge has played.
  void OnGetOneCompose(Vec3 position, int nextLevel);
  // Places whatever chests are due.
  void CheckAfterComposeResult();

  void OpenFlyChest();
  // These two do nothing to a full board.
  void AddOneChest() { AddComposeItem(ComposeConfig::ChestNormalID); }
  void AddComposeItem(int rank);
  // Ignores an index that is no slot.
  void RemoveSlot(int index);
  // Raises an error when there is no such object.
  Object& GetSlotTransform(int index) const { return slotLayout->Child(index); }

 protected:
  void OnUpdate() override;

 private:
  void LoadBoard();
  // Into the first empty slot. False when there is none.
  bool Place(int content);

  int _composeCounter = 0;  // Merges since the last chest.
  int highestLevel_ = ComposeConfig::ComposeMaxLevel;
  double gold_ = 0;
  std::string boardJson_;
};

}  // namespace ComposeSystem
