/*
 * Checks the small helpers for time and digit text, click delays and touch detection, and the
 * hammer effect that plays once and removes itself. The tests run on a bare canvas with objects
 * they build themselves, and step time by hand where a duration matters.
 */
#include "engine/core/error.h"
#include "engine/motion/particles.h"
#include "engine/platform/device.h"
#include "game/start/app.h"
#include "game/tools/animation_hammer.h"
#include "game/tools/game_ctrl.h"
#include "support/canvas_test.h"
#include "ui/index/frame_animators.h"

namespace {

using GameToolsTest = CanvasTest;

TEST_F(GameToolsTest, TimesAndDigitsBecomeText) {
  EXPECT_EQ(GameCtrl::SecondsToMMSS(65), "01:05");
  // Minutes are not carried into hours: 6000 s is 100 full minutes.
  EXPECT_EQ(GameCtrl::SecondsToMMSS(6000), "100:00");
  // 3725 s is 3600 + 120 + 5, and the 5 odd seconds are dropped.
  EXPECT_EQ(GameCtrl::SecondsToHHMM(3725, "h", "m"), "01h02m");
  EXPECT_EQ(GameCtrl::SwitchNumLower2Upper(9), "九");
  EXPECT_THROW(GameCtrl::SwitchNumLower2Upper(10), Error);
}

TEST_F(GameToolsTest, AClickDelayRunsDownOnlyWhileItIsRefreshed) {
  GameCtrl& ctrl = App::GameCtrl();
  ctrl.ResetClickDelay("buy", 9);
  // A second reset replaces the 9 s and does not list the key twice.
  ctrl.ResetClickDelay("buy", 0.5f);
  EXPECT_THAT(ctrl.allClickKeys, testing::ElementsAre("buy"));
  EXPECT_FALSE(ctrl.IsClickDelay("sell"));
  // A full second without a refresh takes nothing off the half second. The two refreshed frames
  // below do, at 0.25 s each, so the delay ends with the second.
  Wait(1);
  for (const bool isDelayed : {true, false}) {
    app->Frame(0.25f);
    ctrl.RefreshClickDelay();
    EXPECT_EQ(ctrl.IsClickDelay("buy"), isDelayed);
  }
}

TEST_F(GameToolsTest, OnAPhoneOnlyAFingerThatIsDownTouchesTheInterface) {
  Box(canvas, "thing");
  player::Press({500, 500});
  EXPECT_FALSE(GameCtrl::IsTouchedUI());
  player::Move({50, 50});
  EXPECT_TRUE(GameCtrl::IsTouchedUI());
  player::Release();
  EXPECT_FALSE(GameCtrl::IsTouchedUI());
  Device::Current().platform = 0;
  EXPECT_TRUE(GameCtrl::IsTouchedUI());
}

TEST_F(GameToolsTest, TheHammerFliesStrikesAndVanishes) {
  const Handle<AnimationHammer> hammer = Make<AnimationHammer>();
  Object& head = Box(hammer->object(), "head");
  hammer->bombObj = Box(hammer->object(), "bomb");
  hammer->ani = head.Add<UISpriteAnimation>();
  hammer->ani->SpriteFrames.resize(9);
  auto& sparks = hammer->object().AddChild("sparks").Add<ParticleSystem>();
  // Stopped first, so that sparks seen playing later can only have been started by the strike.
  sparks.Stop();

  hammer->Play({300, 400, 0});
  Wait(0.4f);
  EXPECT_EQ(hammer->object().Position(), Vec3(300, 400, 0));
  EXPECT_TRUE(hammer->bombObj->IsActive());
  Wait(0.15f);
  // Between 0.4 and 0.55 s the flight ends: the bomb hides as the frames and the sparks start.
  EXPECT_FALSE(hammer->bombObj->IsActive());
  EXPECT_TRUE(hammer->ani->IsPlaying);
  EXPECT_TRUE(sparks.IsPlaying());
  Wait(1);
  EXPECT_FALSE(hammer);
}

}  // namespace
