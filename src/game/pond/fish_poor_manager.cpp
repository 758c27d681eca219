/*
 * Keeps the pond's swimmers as children of its object, at most one for each board cell, plus coin
 * fish that belong to no cell. A new fish is cloned from a template and carries its cell's index
 * and level in its own fishItem, by which it is found again. The zones on the lap drive the rest:
 * the lap's end sends the coin event, and the leap zone hides the swimmer and hands it to the main
 * screen.
 */
#include "game/pond/fish_poor_manager.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/motion/skeleton.h"
#include "framework/events/global_event.h"
#include "game/board/fish_item.h"
#include "game/main_screen/ui_game_main.h"
#include "game/pond/swimmer.h"
#include "ui/pools/easy_pool_mgr.h"

namespace {

// By cell. Neighbours, which often enter one after the other, swim far apart.
constexpr float kLanes[kCellCount] = {0.06f, 0.42f, 0.18f, 0.56f, 0, 0.34f, 0.12f, 0.5f};

void Release(Object& fish, const std::string& creature) {
  auto& swimmer = fish.Need<Swimmer>();
  swimmer.body->Build(creature + "_ske", creature + "_tex", "Armature");
  swimmer.body->Play("run");
  // Swim puts the fish at its starting point, so it is activated there and not where the template
  // stood. It also passes the duration to its tween, so callers must set that before Release.
  swimmer.Swim();
  fish.SetActive(true);
  fish.SetScale(0);
  tween::Scale(fish, 1.0f, 0.35f).With(Ease::OutBack);
}

void BurstCoins(const Object& fish) {
  UIGameMain::PlayBhvParticle(E_EasyPollType::CoinBomb, fish.Position(), *fish.Parent());
}

}  // namespace

FishPoorManager& FishPoorManager::instance() {
  const auto& pond = Global<Handle<FishPoorManager>>();
  if (!pond) throw Error("the scene has no FishPoorManager");
  return *pond;
}

void FishPoorManager::OnCreate() { Global<Handle<FishPoorManager>>() = *this; }

void FishPoorManager::OnLateUpdate() {
  for (const Object& child : object().ChildView()) {
    // Other things can be children of the pond too, such as the coin bursts, so those without a
    // Swimmer are passed over.
    if (auto* swimmer = child.Get<Swimmer>()) swimmer->GiveWay();
  }
}

void FishPoorManager::CreateFishToPool(const fishItem& item) {
  DeleteFish(item);
  Object& fish = tweenItem->Clone(object());
  auto& record = fish.Need<fishItem>();
  record.index = item.index;
  record.level = item.level;
  auto& swimmer = fish.Need<Swimmer>();
  swimmer.duration = board::LapSeconds(item.level);
  swimmer.lane = kLanes[item.index];
  // Levels count from 0 and the creatures' names from 1: level 0 loads Lv_1_ske and Lv_1_tex.
  Release(fish, fmt::format("Lv_{}", item.level + 1));
}

void FishPoorManager::DeleteFish(const fishItem& item) {
  if (Object* fish = FindFish(item)) fish->DestroyNow();
}

Object* FishPoorManager::FindFish(const fishItem& item) const {
  for (Object& child : object().ChildView()) {
    const auto* record = child.Get<fishItem>();
    if (record && record->index == item.index) return &child;
  }
  return nullptr;
}

void FishPoorManager::CreatCoinFishToPool() {
  Object& fish = coinFishTweenItem->Clone(object());
  Release(fish, "CoinFish");
  UIGameMain::Current().StartCoinFishFlyCoin(fish);
}

void fishColliderItem::OnStart() {
  // An item that was assigned beforehand is kept; otherwise the collider uses the record on its
  // own object.
  if (!item) item = object().Get<fishItem>();
}

void fishColliderItem::OnTriggerEnter(Object& zone) {
  if (zone.tag == kLapEndTag) {
    GlobalEvent::Dispatcher(GlobalEvents::AddCoinToEnd, item->level);
    BurstCoins(object());
  } else if (zone.tag == kLeapTag) {
    // Hiding does not stop the lap, whose tween runs on while the leaping picture stands in for
    // the swimmer.
    object().SetActive(false);
    UIGameMain::Current().DoJumpAni(object(), *item);
  }
}

void coinFishItemCollider::OnTriggerEnter(Object& zone) {
  if (zone.tag == kLapEndTag) {
    GlobalEvent::Dispatcher(GlobalEvents::CoinFishAddCoin);
    BurstCoins(object());
  } else if (zone.tag == kLeapTag) {
    object().SetActive(false);
    UIGameMain::Current().DoJumpCoinFish(object());
  }
}
