/*
 * Runs the movement behaviours over spans of time and checks where their objects end up. The tests
 * build components through Make, optionally with a setup callback, let time pass with Wait or
 * Frames, then read the object's position, angles, scale or colour. Time adds up within a test, so
 * an inserted wait shifts the expectations after it. Settled values are compared with a small
 * tolerance, while exact equality is kept for places where a behaviour must land on its goal
 * without drift.
 */
#include <glm/geometric.hpp>

#include "engine/draw/image.h"
#include "support/engine_test.h"
#include "ui/behaviours/bhv_camera_follow.h"
#include "ui/behaviours/bhv_shake.h"
#include "ui/behaviours/bhv_sine.h"
#include "ui/behaviours/looks.h"
#include "ui/behaviours/moving.h"
#include "ui/behaviours/turning.h"

namespace {

using MovementTest = EngineTest;

// The tolerance is an absolute distance, so it covers positions, scales and angles in degrees
// alike. An angle near 0 does not match one near 360.
MATCHER_P3(IsNear, x, y, z, "") { return glm::distance(arg, Vec3(x, y, z)) < 0.02f; }

TEST_F(MovementTest, EachWaveHasItsShape) {
  using enum SineBase::Wave;
  // Odd eighths of a cycle stay clear of the jumps and peaks, where rounding could pick either
  // side. At 1/8 the triangle gives 4 * 1/8 = 0.5 and the sawtooth 2 * 1/8 - 1 = -0.75. The square
  // is low in the first half, opposite in sign to the sine.
  const std::pair<SineBase::Wave, std::array<float, 4>> kAtOddEighths[] = {
      {sine, {0.707f, 0.707f, -0.707f, -0.707f}},
      {triangle, {0.5f, 0.5f, -0.5f, -0.5f}},
      {sawtooth, {-0.75f, -0.25f, 0.25f, 0.75f}},
      {reverseSawtooth, {0.75f, 0.25f, -0.25f, -0.75f}},
      {square, {-1, -1, 1, 1}}};
  BhvSine& bob = Make<BhvSine>();
  for (const auto& [wave, values] : kAtOddEighths) {
    bob.wave = wave;
    for (int i = 0; i < 4; ++i) {
      // The phases run from -7/8 to -1/8, so negative ones must wrap by a whole cycle: -7/8 has to
      // give the value at 1/8.
      bob.setPase(static_cast<float>(2 * i + 1) / 8 - 1);
      EXPECT_NEAR(bob.GetValue(), values[i], 1e-3) << static_cast<int>(wave) << " " << i;
    }
  }
}

TEST_F(MovementTest, ASineSwingsAboutItsRestAndGoesAlongWhenTheObjectIsMoved) {
  // The expectations fit a period of 4 seconds. With an offset of 1, two seconds bring the wave to
  // 3/4 of its cycle, so x is 100 - 10 = 90.
  BhvSine& bob = Make<BhvSine>([](BhvSine& sine) {
    sine.object().SetLocalPosition({100, 7, 0});
    sine.periodOffset = 1;
    sine.set_magnitude(10);
  });
  Object& object = bob.object();
  Wait(2);
  EXPECT_THAT(object.LocalPosition(), IsNear(90, 7, 0));
  // A move from outside must shift the rest position instead of being overwritten: 105 + 10 = 115
  // at the next peak.
  object.anchoredPosition.x += 5;
  Wait(2);
  EXPECT_THAT(object.LocalPosition(), IsNear(115, 7, 0));

  bob.SetMovement(BhvSine::Movement::scaleY);
  Wait(4);
  EXPECT_THAT(object.localScale, IsNear(1, 11, 1));
  bob.SetMovement(BhvSine::Movement::eulerX);
  Wait(6);
  EXPECT_THAT(object.LocalAngles(), IsNear(350, 0, 0));
  // A period of zero must yield 0 and not a division by zero.
  bob.period = 0;
  Frames(1);
  EXPECT_EQ(bob.GetValue(), 0);
}

TEST_F(MovementTest, ColoursPulseAndTexturesScrollOnAMaterialOfTheirOwn) {
  const auto shared = std::make_shared<Material>(Material{.color = {0, 0, 1, 1}});
  Object& mesh = Build([&](Object& object) {
    object.Add<MeshRenderer>().material = shared;
    object.Add<MaterialSineColor>().set_magnitude(0);
    object.Add<UVLooper>().uvSpeed = {0.25f, 0};
    Object& child = object.AddChild("image");
    child.Add<Image>();
    child.Add<UISineColor>().wave = SineBase::Wave::triangle;
  });
  // Fetched after the build, because by then the renderer has to hold its own copy; the last check
  // shows that the shared material did not scroll.
  const Material& material = *mesh.Need<MeshRenderer>().material;
  Wait(0.5f);
  EXPECT_NEAR(mesh.Child(0).Need<Image>().color.g, 0.25, 1e-3);
  Wait(0.5f);
  EXPECT_NEAR(material.color.r, 1, 1e-3);
  Wait(2);
  EXPECT_NEAR(material.color.b, 1, 1e-3);
  // Three seconds at 0.25 per second give 0.75.
  EXPECT_NEAR(material.mainTextureOffset.x, 0.75, 1e-3);
  EXPECT_EQ(shared->mainTextureOffset.x, 0);
}

TEST_F(MovementTest, AShakeEndsExactlyAtItsOriginByTimeOrByDecay) {
  BhvShake& shake = Make<BhvShake>();
  const Vec3 origin{3, 4, 0};
  shake.object().SetLocalPosition(origin);
  // A time of 0 falls back to half a second, and with decay the shake ends after about 3.8 seconds
  // although 60 were asked for.
  for (const auto& [time, decays, lasts] :
       {std::tuple{2.0f, false, 2.0f}, {0.0f, false, 0.5f}, {60.0f, true, 3.8f}}) {
    shake.decayMode = decays;
    shake.Shake(time, 2);
    Frames(3);
    // Shaking again while displaced must not take the displaced position as the new origin.
    shake.Shake(time, 2);
    Wait(lasts - 0.1f);
    EXPECT_NE(shake.object().LocalPosition(), origin) << time;
    Wait(0.2f);
    EXPECT_EQ(shake.object().LocalPosition(), origin) << time;
  }
}

TEST_F(MovementTest, SpinsOrbitsAndClamps) {
  BhvRotate& spin = Make<BhvRotate>([](BhvRotate& rotate) { rotate.angle = {0, -60, 0}; });
  Object& pivot = spin.object();
  pivot.SetPosition({10, 0, 0});
  BhvRotateAround& orbit = Make<BhvRotateAround>();
  orbit.pivot = pivot;
  orbit.speed = 90;
  // The axis has length 2 on purpose: it must not double the speed. A quarter turn takes the
  // offset (-10, 0) from the pivot to (0, -10), hence (10, -10, 0).
  orbit.rotateAxis = {0, 0, 2};
  Wait(1);
  EXPECT_THAT(pivot.Angles(), IsNear(0, 300, 0));
  EXPECT_THAT(orbit.object().Position(), IsNear(10, -10, 0));
  EXPECT_THAT(orbit.object().Angles(), IsNear(0, 0, 90));

  // The yaw of 300 counts as -60 and is clamped to -30, read back as 330, even though the spin
  // goes on. A zero axis must leave the orbit where it is.
  pivot.Add<BhvAngleClamp>().clampData = {{BhvAngleClamp::ClampAxis::Y, -30, 30}};
  orbit.rotateAxis = Vec3(0);
  Frames(2);
  EXPECT_THAT(pivot.Angles(), IsNear(0, 330, 0));
  EXPECT_THAT(orbit.object().Position(), IsNear(10, -10, 0));
}

TEST_F(MovementTest, MoveToArrivesFacingItsWayAndStopsWithAPinInTow) {
  BhvMoveTo& mover = Make<BhvMoveTo>();
  BhvPin& pin = Make<BhvPin>();
  pin.Pin(mover.object());
  mover.setSpeed(1, 1, 50);
  mover.MoveTo({0.5f, 0, 0});
  Wait(0.25f);
  EXPECT_THAT(pin.object().Position(), IsNear(0.25, 0, 0));
  Wait(0.3f);
  // Exact equality: the last step must not overshoot or stop just short.
  EXPECT_EQ(mover.object().Position(), Vec3(0.5f, 0, 0));
  EXPECT_THAT(mover.object().Angles(), IsNear(0, 90, 0));
  EXPECT_FALSE(mover.isRunning());

  Object& target = Object::Create("target");
  // Following forever means that arrival does not end the run, so the target's later move is still
  // tracked.
  mover.followForever = true;
  mover.MoveToObject(target);
  Wait(1);
  target.SetPosition({0, 1, 0});
  Wait(1);
  EXPECT_THAT(mover.object().Position(), IsNear(0, 1, 0));
}

TEST_F(MovementTest, ABulletSpeedsUpAheadAndSinksSteadily) {
  Object& bullet = Make<BhvBullet>().object();
  bullet.SetAngles({0, 90, 0});
  Wait(1);
  // The drop is linear, 9.8 in one second, where free fall from rest would give 4.9. Yaw 90 makes
  // x the forward direction.
  EXPECT_THAT(bullet.Position(), IsNear(1.5, -9.8, 0));
}

TEST_F(MovementTest, TheChaseCameraSettlesBehindItsTarget) {
  Object& target = Object::Create("target");
  target.SetPosition({100, 0, 0});
  target.SetAngles({0, 270, 0});
  BhvCameraFollow& camera = Make<BhvCameraFollow>();
  camera.defaultRotation = {20, 0, 0};
  Frames(1);
  // The offset is in the target's frame. At yaw 270 the target faces -x, so 10 behind it is x =
  // 110.
  camera.Follow(target, {0, 10, -10});
  Wait(0.2f);
  EXPECT_GT(camera.object().Angles().y, 270) << "it turns the short way";
  camera.SetRotateSpeedUp(1);
  Wait(1.1f);
  EXPECT_THAT(camera.object().Position(), IsNear(110, 10, 0));
  EXPECT_THAT(camera.object().Angles(), IsNear(20, 270, 0));
  EXPECT_EQ(camera.followLerpSpeedPlus, 1);

  camera.SetLookAtDelay(0.5f);
  Wait(0.4f);
  // The camera is 10 above and 10 behind, so looking at the target means a pitch of 45 degrees.
  EXPECT_NEAR(camera.object().Angles().x, 45, 0.1);
  target.Destroy();
  Wait(0.2f);
  EXPECT_FALSE(camera.isLookAt);
}

}  // namespace
