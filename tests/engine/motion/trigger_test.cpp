/*
 * Moves visitors through trigger zones and casts rays at boxes. A zone is known by its tag, and
 * every entry adds that tag to the string entered, so the string shows order and repeats at once.
 * A visitor's way from one frame to the next counts, not just where it stops, so a long step still
 * meets the zones between. The ray test stands apart and uses neither zones nor visitors.
 */
#include "engine/motion/trigger.h"

#include <cmath>
#include <numbers>

#include "engine/core/error.h"
#include "engine/motion/collider.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

struct Visitor : TriggerVisitor {
  std::function<void(Object&)> onEnter;
  void OnTriggerEnter(Object& zone) override { onEnter(zone); }
};

class TriggerTest : public EngineTest {
 protected:
  static void Zone(const std::string& tag, Vec2 center, Vec2 size = {10, 100}) {
    Object& zone = Object::Create("zone");
    zone.tag = tag;
    zone.SetPosition({center, 0});
    zone.SetSize(size);
    zone.Add<TriggerZone>();
  }

  Object& MakeVisitor(const std::function<void(Object&)>& then = [](Object&) {}) {
    Object& object = Object::Create("visitor");
    // The tag is noted before the callback runs, which may hide or destroy the visitor or throw.
    // The callback is copied, as the argument can be a temporary that is gone by the time a zone
    // is met.
    object.Add<Visitor>().onEnter = [this, &object, then](Object& zone) {
      entered += zone.tag;
      then(object);
    };
    return object;
  }

  void GoTo(Object& object, float x) {
    // The frame after the move is what lets the zones notice it.
    object.SetPosition({x, 0, 0});
    Frames(1);
  }

  std::string entered;
};

TEST_F(TriggerTest, ALapEntersEachZoneOnceAtAnyFrameRate) {
  // Thin along the way, so that a long frame steps over them, but reaching inside the bend.
  Zone("A", {0, 220}, {8, 80});
  Zone("B", {-400, 0}, {80, 8});
  // Eleven points at steps of 30 degrees. The twelfth, at angle 0, is the place where the fish
  // starts, (400, 0), and the route closes there.
  tween::Route oval{.isClosed = true};
  for (int i = 1; i < 12; ++i) {
    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
    oval.points.push_back({400 * std::cos(angle), 220 * std::sin(angle), 0});
  }
  for (const float frame : {1.0f / 144, 0.21f, 0.317f, 1.0f / 3}) {
    entered.clear();
    Object& fish = MakeVisitor();
    fish.SetPosition({400, 0, 0});
    tween::Path(fish, oval, 5).With(Ease::Linear).Loops(kForever);
    // Ten laps of 5 s, each passing A at the top and then B at the left. The longest frame is a
    // fifteenth of a lap, well over 100 units on average, against zones 8 units thick.
    for (float time = 0; time < 50; time += frame) app->Frame(frame);
    EXPECT_EQ(entered, "ABABABABABABABABABAB") << frame;
    fish.DestroyNow();
  }
}

TEST_F(TriggerTest, ZonesAreEnteredInTheOrderOfTheWayAndNotWhileDisabled) {
  Zone("B", {200, 0});
  Zone("A", {100, 0});
  Object& visitor = MakeVisitor();
  // The jump from 0 to 200 crosses A and ends in B, though B was made first. B reaches from 195 to
  // 205, so the small steps and the rest on its edge are no new entries; the way back gives B,
  // then A.
  for (const float x : {0, 200, 204, 205, 205, 300, 0}) GoTo(visitor, x);
  EXPECT_EQ(entered, "ABBA");

  entered.clear();
  visitor.SetActive(false);
  // This jump crosses A while the visitor is inactive, so it counts for nothing. Once active
  // again, the visitor is met by the zone it stands in.
  GoTo(visitor, 200);
  visitor.SetActive(true);
  Frames(2);
  EXPECT_EQ(entered, "B");
}

TEST_F(TriggerTest, ACallbackMayHideOrDestroyItsVisitorOrFail) {
  Zone("A", {100, 0});
  Zone("B", {200, 0});
  const std::array visitors{&MakeVisitor([](Object& self) { self.SetActive(false); }),
                            &MakeVisitor([](Object& self) { self.DestroyNow(); }),
                            &MakeVisitor([](Object&) { throw Error("failed"); })};
  Frames(1);
  // One jump takes all three across A and B. The first two are hidden or destroyed at A and never
  // get to B, while the one that throws goes on to B and throws again.
  for (Object* visitor : visitors) visitor->SetPosition({300, 0, 0});
  Frames(2);
  EXPECT_EQ(entered, "AAAB");
  EXPECT_THAT(TakeErrors(), ElementsAre("failed", "failed"));
}

using ColliderTest = EngineTest;

TEST_F(ColliderTest, ARayHitsTheNearestLiveBoxInItsOwnSpace) {
  BoxCollider& far = Make<BoxCollider>();
  far.object().SetPosition({0, 0, 20});
  BoxCollider& near = Make<BoxCollider>([](BoxCollider& box) { box.size = {4, 1, 1}; });
  near.object().SetPosition({0, 0, 10});
  // Turned by 90 degrees, the long side lies along z. At scale 2 it is 8 units long, so the box
  // reaches from z = 6 to z = 14 and from x = -1 to x = 1.
  near.object().SetLocalAngles({0, 90, 0});
  near.object().SetScale(2);

  // The direction has length 5, yet the distance comes out as 6 units and not as 1.2 times that
  // length.
  const Ray ray{{0, 0, 0}, {0, 0, 5}};
  EXPECT_EQ(CastRay(ray).value().collider.get(), &near);
  EXPECT_NEAR(CastRay(ray).value().distance, 6, 1e-4);
  // At x = 1.5 the ray passes both boxes; without the turn, the near one would reach out to x = 4.
  EXPECT_FALSE(CastRay({{1.5f, 0, 0}, {0, 0, 1}}));
  EXPECT_FALSE(CastRay({{0, 0, 0}, {0, 0, -1}}));
  near.SetEnabled(false);
  EXPECT_NEAR(CastRay(ray).value().point.z, 19.5, 1e-4);
}

}  // namespace
