// The pond. Its object's rectangle holds the oval that the fish lap, and its children are the fish.
#pragma once

#include "engine/motion/trigger.h"

class fishItem;

// The tags of the two zones that every lap crosses.
inline constexpr const char* kLapEndTag = "Finish";
inline constexpr const char* kLeapTag = "Player";

class FishPoorManager : public Component {
 public:
  Handle<Object> tweenItem, coinFishTweenItem;

  // Raises an error when the scene has no pond.
  static FishPoorManager& instance();

  // A cell has one swimmer at most: a second takes the place of the first.
  void CreateFishToPool(const fishItem& item);
  void DeleteFish(const fishItem& item);
  bool HasFish(const fishItem& item) const { return FindFish(item) != nullptr; }
  void CreatCoinFishToPool();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Object* FindFish(const fishItem& item) const;
};

// On a swimming fish and on its leaping picture.
class fishColliderItem : public TriggerVisitor {
 public:
  Handle<fishItem> item;

  void OnTriggerEnter(Object& zone) override;

 private:
  void OnStart() override;
};

class coinFishItemCollider : public TriggerVisitor {
 public:
  void OnTriggerEnter(Object& zone) override;
};
