/*
 * Checks the animations by running frames for a known time and comparing scale, place and colour
 * with the values due at that moment. Checks in mid-course show that an effect has begun, and
 * checks after a longer wait show where it comes to rest. Several tests play an effect twice or
 * interrupt it, because an animation that took a half-finished state for its rest would drift.
 */
#include "engine/widgets/button.h"
#include "support/canvas_test.h"
#include "support/nearness.h"
#include "ui/animation/fades.h"
#include "ui/animation/preset_tween.h"
#include "ui/animation/ui_group_animate.h"
#include "ui/animation/ui_hander_move.h"

namespace {

using AnimateType = UIGroupAnimate::AnimateType;
using TweenType = PresetTween::TweenType;

class AnimationTest : public CanvasTest {
 protected:
  // Two pictures of 100 x 50, at the lower left and the upper right.
  UIGroupAnimate& Group(AnimateType type) {
    return Make<UIGroupAnimate>([type](UIGroupAnimate& group) {
      group.animateType = type;
      group.isAutoStartAnimate = false;
      // The centres lie at (-200, -200) and (200, 200): -250 + 100 / 2 is -200, and so is -225 +
      // 50 / 2. The tests below count on these places.
      AddImage(group.object(), {{-250, -225}, {100, 50}}, nullptr);
      AddImage(group.object(), {{150, 175}, {100, 50}}, nullptr);
    });
  }
};

TEST_F(AnimationTest, AGroupSlidesInAndOutAndAlwaysReturnsToItsFirstRest) {
  // Each case gives the first child's place at the start of the entry and at the end of the exit.
  // Against its rest at (-200, -200), the vertical one comes from 50 above and leaves to 50 below,
  // while the other two leave to the side they came from.
  const std::tuple<AnimateType, Vec2, Vec2> cases[] = {
      {AnimateType::MoveCenterHorizontal, {-300, -200}, {-300, -200}},
      {AnimateType::MoveCenterVertical, {-200, -150}, {-200, -250}},
      {AnimateType::MoveBottomToTop, {-200, -600}, {-200, -600}}};
  for (const auto& [type, from, to] : cases) {
    UIGroupAnimate& group = Group(type);
    const Object& child = group.object().Child(0);
    group.PopStart();
    // No frame has run yet, so PopStart itself must put the child at its starting place.
    EXPECT_THAT(child.LocalPosition(), IsAt(from.x, from.y, 0));
    Wait(1);
    group.PopEnd();
    Wait(1);
    EXPECT_THAT(child.LocalPosition(), IsAt(to.x, to.y, 0));

    // An exit that is still waiting for its turn must not outlast the next entry.
    group.PopEnd();
    group.PopStart();
    Wait(1);
    EXPECT_THAT(child.LocalPosition(), IsAt(-200, -200, 0));
    EXPECT_THAT(group.object().Child(1).LocalPosition(), IsAt(200, 200, 0));
  }
}

TEST_F(AnimationTest, AFadingGroupGoesForwardsInAndBackwardsOutSkippingBareChildren) {
  UIGroupAnimate& group = Group(AnimateType::Fade);
  // The references are taken before the bare child joins, while the indices still name the two
  // pictures.
  const Color &first = group.object().Child(0).Need<Image>().color,
              &second = group.object().Child(1).Need<Image>().color;
  group.object().AddChild("bare").MoveToBack();
  group.PopStart();
  EXPECT_TRUE(group.object().Child(0).IsActive());
  // The pictures take turns: the first has begun to show while the second still waits. On the way
  // out the second goes first.
  Wait(0.05f);
  EXPECT_GT(first.a, 0);
  EXPECT_EQ(second.a, 0);
  Wait(1);
  group.PopEnd();
  Wait(0.25f);
  EXPECT_EQ(first.a, 1);
  EXPECT_LT(second.a, 1);
}

TEST_F(AnimationTest, AScalingGroupStartsByItselfFromItsClampedStrength) {
  // The expected scale is 1 less the strength, held between 0 and 1: -1 gives 1, 0.25 gives 0.75
  // and 2 gives 0. It does not depend on the child's own scale of 3, to which the child returns at
  // the end.
  for (const auto& [strength, scale] : {std::pair{-1.f, 1.f}, {0.25f, 0.75f}, {2.f, 0.f}}) {
    UIGroupAnimate& group = Group(AnimateType::Scale);
    group.isAutoStartAnimate = true;
    group.easeValuePopIn = strength;
    Object& child = group.object().Child(1);
    child.SetScale(3);
    Frames(2);
    EXPECT_EQ(child.localScale, Vec3(scale));
    Wait(1);
    EXPECT_EQ(child.localScale, Vec3(3));
  }
}

TEST_F(AnimationTest, AGroupFadeRunsItsPhasesAndCanBeCutShortAndRestarted) {
  int ends = 0;
  auto& fade = Make<UIGroupFade>([&](UIGroupFade& made) {
    made.object().Add<CanvasGroup>();
    made.fadeIn = 1;
    made.onFadeOut.Add(made, [&] { ++ends; });
  });
  const float& alpha = fade.object().Need<CanvasGroup>().alpha;
  Wait(1);
  EXPECT_EQ(alpha, 0);
  fade.StartFade();
  app->Frame(0.25f);
  // A quarter of the one-second fade is eased, not linear: 3 × 0.25² - 2 × 0.25³ = 0.15625.
  EXPECT_FLOAT_EQ(alpha, 0.15625f);
  Wait(1);
  fade.FadeOut();
  Frames();
  app->Frame(0.25f);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(alpha, 0);

  fade.Restart();
  Frames();
  EXPECT_EQ(alpha, 1);
  // With zeros for its numbers the fade reaches its end within one frame, and the count goes from
  // 1 to 2.
  fade.StartFade(0, 0, 0, true);
  Frames();
  EXPECT_EQ(ends, 2);

  // This object is given no CanvasGroup, so there is nothing to fade and autoStart must not begin.
  EXPECT_FALSE(Make<UIGroupFade>([](UIGroupFade& bare) { bare.autoStart = true; }).isFading());
}

TEST_F(AnimationTest, ATimerFadeTakesTurns) {
  auto& group = Make<CanvasGroup>();
  group.alpha = 0;
  Make<timerFade>().obj = group;
  // The waits add up, so the checks fall at 4.9, 5.9 and 10.9 seconds.
  for (const auto& [seconds, alpha] : {std::pair{4.9f, 0}, {1.f, 1}, {5.f, 0}}) {
    Wait(seconds);
    EXPECT_EQ(group.alpha, alpha);
  }
}

TEST_F(AnimationTest, PresetEffectsPlayOnceAndEndWhereTheyShould) {
  for (const auto& [type, scale, alpha] : {std::tuple{TweenType::PunchScale, 3, 1},
                                           {TweenType::PunchRotate, 3, 1},
                                           {TweenType::FadeInOut, 3, 1},
                                           {TweenType::FadeWave, 2, 0}}) {
    Object& thing = Box(canvas, "thing");
    // Takes scale, rotation and colour together, so that one comparison notices whichever of them
    // an effect changes.
    const auto look = [&] {
      return std::tuple(thing.localScale, thing.localRotation, thing.Need<Image>().color);
    };
    thing.SetScale(3);
    const auto atRest = look();
    auto& effect = thing.Add<PresetTween>();
    effect.type = type;
    Frames();
    effect.RunTween();
    Wait(0.12f);
    EXPECT_NE(look(), atRest);
    // This call comes while the effect is still running. The end must be the same as after a
    // single call, so the distorted look must not become the new rest.
    effect.RunTween();
    Wait(0.22f);
    EXPECT_FALSE(effect.isTween());
    EXPECT_THAT(thing.localScale, IsAt(scale, scale, scale));
    EXPECT_EQ(thing.Need<Image>().color.a, alpha);
  }
}

TEST_F(AnimationTest, AButtonPunchesOnAClick) {
  Object& button = Box(canvas, "button");
  button.Add<Button>();
  button.Add<UIButtonTween>();
  player::Tap(button);
  Frames(2);
  EXPECT_GT(button.localScale.x, 1);
}

TEST_F(AnimationTest, TheHandPointsAndTheRingSpreadsRoundAfterRound) {
  auto& move = Make<UIHanderMove>([](UIHanderMove& made) {
    // Only the two transforms and the end point are set. The component has to find imgCircle by
    // itself, as the checks below read it.
    made.trsHander = made.object().AddChild("hand");
    made.trsCircle = AddImage(made.object(), {}, nullptr).object();
    made.posEnd = {100, 50, 0};
  });
  EXPECT_THAT(move.trsCircle->LocalPosition(), IsAt(100, 50, 0));
  // A round is 30 + 30 + 55 + 5 = 120 frames, or two seconds. The hand arrives after 60, the ring
  // is fully spread and transparent by 115, and the hand is back at its start by 120, ready for
  // the second pass.
  for (int round = 0; round < 2; ++round) {
    Frames(30);
    EXPECT_EQ(move.trsCircle->localScale.x, 0);
    Frames(30);
    EXPECT_THAT(move.trsHander->LocalPosition(), IsAt(100, 50, 0));
    EXPECT_EQ(move.imgCircle->color.a, 1);
    Frames(55);
    EXPECT_EQ(move.trsCircle->localScale.x, 1);
    EXPECT_EQ(move.imgCircle->color.a, 0);
    Frames(5);
    EXPECT_THAT(move.trsHander->LocalPosition(), IsAt(0, 0, 0));
  }
}

}  // namespace
