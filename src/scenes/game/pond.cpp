// The upper half of the main screen: the scenery, and the way that the fish take through it.
#include "engine/motion/skeleton.h"
#include "game/board/fish_item.h"
#include "game/main_screen/ui_game_main.h"
#include "game/pond/fish_poor_manager.h"
#include "game/pond/swimmer.h"
#include "scenes/game/main_screen.h"
#include "scenes/theme/effects.h"
#include "ui/behaviours/bhv_sine.h"

using namespace theme;

namespace {

using Movement = BhvSine::Movement;

// High enough for a leap to pass under the coin counter.
constexpr float kSkyHeight = 440;
constexpr Vec2 kSwimmerSize{200, 150};
constexpr float kLeapStart = 0.5f - Swimmer::kLeapShare / 2;
constexpr float kLeapEnd = 0.5f + Swimmer::kLeapShare / 2;

void Sway(const Box& box, Movement movement, float magnitude, float period) {
  auto& wave = box.Add<BhvSine>();
  wave.movement = movement;
  wave.period = wave.periodOffsetRandom = period;
  wave.set_magnitude(magnitude);
}

void BuildWater(const Box& screen) {
  screen.Picture("world/sky", {1080, kSkyHeight + 40}).Top(kSkyHeight / 2 + 20);
  const Box water =
      screen.Picture("world/water").Stretched({0, kSkyHeight, 0, kDeckHeight - 20}).Named("water");

  struct Ray {
    float x, angle, scale;
  };
  for (const auto [x, angle, scale] :
       {Ray{-300, -14, 0.8f}, {-70, -4, 1}, {170, 7, 0.7f}, {340, 16, 0.9f}}) {
    const auto ray = water.Picture("world/ray").Top(0, x).Turned(angle).Scaled(scale);
    ray.object().pivot.y = 1;
    Sway(ray, Movement::eulerZ, 4, 9 * scale);
  }
  Sway(water.Picture("world/waves").Top(-8, 60).Tinted(Color::Hex(0x8FDCF5)), Movement::horizontal,
       36, 6);
  Sway(water.Picture("world/waves").Top(8), Movement::horizontal, 60, 4.5f);

  struct Weed {
    const char* sprite;
    float x, scale;
  };
  constexpr Weed kWeeds[] = {{"world/weed_0", -450, 1.1f}, {"world/weed_1", -340, 0.9f},
                             {"world/weed_2", -235, 0.7f}, {"world/weed_0", -130, 0.45f},
                             {"world/weed_1", 170, 0.55f}, {"world/weed_0", 275, 0.8f},
                             {"world/weed_2", 375, 1},     {"world/weed_1", 480, 1.15f}};
  for (const Weed& weed : kWeeds) {
    const auto plant = water.Picture(weed.sprite).Bottom(50, weed.x);
    plant.object().sizeDelta *= weed.scale;
    plant.object().pivot.y = 0;
    Sway(plant, Movement::eulerZ, 6, 2.6f + weed.scale);
  }
  Bubbles(water, 960, 440).Bottom(60);
  water.Picture("world/seabed").Bottom(140);
}

// A point of the oval, as an anchor in its rectangle.
Vec2 OnOval(float share) { return (Swimmer::PointAt(share) + 1.0f) / 2.0f; }

// An upright line, long enough for every lane and for the short cut that a slow frame takes.
void Zone(const Box& oval, const char* tag, float x, float offset, float bottom, float top) {
  Object& zone = oval.Group(tag, {6, 0}).Pinned({x, bottom}, {offset, 0});
  zone.anchorMax.y = top;
  zone.tag = tag;
  zone.Add<TriggerZone>();
}

Node<Swimmer> SwimmerTemplate(const Box& parent, std::string name) {
  const auto swimmer = As<Swimmer>(parent.Group(std::move(name)).Hidden());
  swimmer->body = As<Skeleton>(swimmer.Group("body", kSwimmerSize));
  return swimmer;
}

void BuildSwimmers(const Box& oval) {
  const auto pond = As<FishPoorManager>(oval.Group("pond").Stretched());

  const auto fish = SwimmerTemplate(oval, "fish");
  fish.Add<fishItem>();
  fish.Add<fishColliderItem>();
  pond->tweenItem = fish;

  // It enters where leaps end, so that it spills its coins and ends a lap before its own leap.
  const auto coinFish = SwimmerTemplate(oval, "coinFish");
  coinFish->startShare = kLeapEnd;
  coinFish->duration = 9;
  coinFish->body->object().sizeDelta *= 1.2f;
  coinFish.Add<coinFishItemCollider>();
  pond->coinFishTweenItem = coinFish;
}

void BuildLeaps(UIGameMain& window, const Box& oval) {
  const Box start = oval.Group("jumpIcon").Pinned(OnOval(kLeapStart), {0, 0});
  const Box end = oval.Group("endJumpPos").Pinned(OnOval(kLeapEnd), {0, 0});
  for (int i = 0; i < kCellCount; ++i) {
    start.Picture("").Scaled(0.85f).Hidden().Add<fishColliderItem>();
    Splash(end);
  }
  window.jumpIcon = start;
  window.endJumpPos = end;

  const Box coinFish = oval.Group("coinFishJumpStart");
  coinFish.Group("leaper").Hidden().Picture("fish/coin_fish", kSwimmerSize * 1.2f).Turned(-25);
  Splash(coinFish);
  window.coinFishJumpStart = coinFish;
}

}  // namespace

void BuildPond(UIGameMain& window, const Box& screen) {
  BuildWater(screen);

  const Box oval = screen.Group("oval").Stretched({200, kSkyHeight + 10, 200, kDeckHeight + 105});
  // Each lies just short of where a fish enters or a leaping picture starts, clear of both.
  Zone(oval, kLapEndTag, 0.5f, -6, -0.3f, 0.5f);
  Zone(oval, kLeapTag, OnOval(kLeapStart).x, 6, 0.7f, 1.3f);
  BuildSwimmers(oval);
  BuildLeaps(window, oval);

  window.endPos = oval.Group("endPos").Bottom(10, -125);
  window.addTexItem = oval.Label("", kCoinsOnWater, {300, 80}).Hidden();
}
