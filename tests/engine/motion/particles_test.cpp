/*
 * Runs particle systems for set times and checks how many particles live, when an effect counts as
 * finished and where a particle is drawn. The expected numbers follow from birth times, lifetimes
 * and the equations of flight, not from the length of a frame. The last test goes through a canvas
 * and a screenshot, so it covers the drawing too.
 */
#include "engine/motion/particles.h"

#include "engine/draw/canvas.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AsManyAreAliveAtAnyFrameRate) {
  ParticleSystem& fountain = Make<ParticleSystem>();
  fountain.loops = true;
  fountain.duration = 0.45f;
  fountain.burst = 100;
  fountain.rate = 20;
  fountain.lifetime = {0.72f};
  for (const int frames : {3, 60}) {
    fountain.Play();
    // With three frames each lasts about 0.337 s, so the bursts fall inside a frame and must be
    // born at their own times. The burst at 0 has died at 0.72 s.
    for (int i = 0; i < frames; ++i) app->Frame(1.01f / static_cast<float>(frames));
    // The bursts at 0.45 and 0.9 s, and the births from 0.3 to 1 s.
    EXPECT_EQ(fountain.ParticleCount(), 215) << frames;
  }
  // Births end but the living go on. The last was born at 1 s and dies at 1.72 s: still there at
  // 1.51 s, gone at 1.81 s.
  fountain.Stop();
  Wait(0.5f);
  EXPECT_TRUE(fountain.IsPlaying());
  Wait(0.3f);
  EXPECT_FALSE(fountain.IsPlaying());
}

TEST_F(ParticlesTest, StopsOnceWhenItsChildrenHaveLivedOutAndNotWhenDeactivated) {
  ParticleSystem& effect = Make<ParticleSystem>([](ParticleSystem& parent) {
    parent.playsOnEnable = true;
    parent.duration = 0;
    ParticleSystem& child = parent.object().AddChild("child").Add<ParticleSystem>();
    child.burst = 5;
    child.lifetime = {2};
  });
  int stops = 0;
  effect.onStopped.Add(effect, [&] { ++stops; });
  Wait(1.9f);
  // The parent has no particles of its own here, so the count and the end of the effect include
  // its children.
  EXPECT_EQ(effect.ParticleCount(), 5);
  EXPECT_EQ(stops, 0);
  Wait(1);
  EXPECT_EQ(stops, 1);

  effect.Play();
  effect.playsOnEnable = false;
  // Deactivating drops the particles without running onStopped, so the count of stops stays at 1.
  effect.object().SetActive(false);
  effect.object().SetActive(true);
  EXPECT_EQ(effect.ParticleCount(), 0);
  Wait(3);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticlesTest, AParticleIsDrawnWhereItsFlightHasTakenIt) {
  Object& canvas = Build([](Object& object) { object.Add<Canvas>(); });
  ParticleSystem& shot = canvas.AddChild("shot").Add<ParticleSystem>();
  shot.burst = 1;
  shot.lifetime = {5};
  shot.direction = {0};
  shot.speed = {200};
  shot.gravity = 800;
  shot.colors = {Color::Hex(0xFF00FF)};
  // A pixel is two units, and the middle of the screen is at (270, 480).
  for (const auto& [drag, x, y] : {std::tuple{0.0f, 370, 680}, {2.0f, 313, 594}}) {
    // Without drag one second gives 200 units across and 800 / 2 = 400 down, or 100 and 200
    // pixels. With drag 2 it is 200 * (1 - e^-2) / 2 = 86 units across, or 43 pixels.
    shot.drag = drag;
    shot.Play();
    Wait(1);
    const Screenshot picture = TakeScreenshot();
    EXPECT_EQ(picture.At(x, y), 0xFF00FFu) << drag;
    EXPECT_NE(picture.At(x + 10, y), 0xFF00FFu) << drag;
  }
}

}  // namespace
