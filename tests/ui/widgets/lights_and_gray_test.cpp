/*
 * Checks three kinds of widget: lights that run round a square of stands, components that turn
 * images or sprites grey, and tiles that scroll in a loop. Movement is tested by running frames of
 * chosen lengths and comparing places worked out from speed and time. The grey tests look at the
 * materials, since these show which renderers were changed and which were left out.
 */
#include <glm/geometric.hpp>

#include "engine/draw/image.h"
#include "support/engine_test.h"
#include "ui/widgets/gray.h"
#include "ui/widgets/ui_dot_move.h"
#include "ui/widgets/ui_repeat_move.h"

namespace {

using Direction = UIDot::E_UIDotDir;

class MarqueeTest : public EngineTest {
 protected:
  // Eight stands, clockwise from the middle of the top side of a square that reaches 445 from its
  // centre.
  static constexpr Vec2 kStands[] = {{0, 445},  {445, 445},   {445, 0},  {445, -445},
                                     {0, -445}, {-445, -445}, {-445, 0}, {-445, 445}};

  Object& Light(int index) const { return ring.object().Child(index); }

  UIDotMove& ring = Make<UIDotMove>([](UIDotMove& move) {
    move.object().SetPosition({540, 1000, 0});
    for (const Vec2 stand : kStands) move.object().AddChild("light").SetLocalPosition({stand, 0});
  });
};

TEST_F(MarqueeTest, LightsCarryTheirOvershootRoundCornersInEitherDirection) {
  EXPECT_EQ(ring.mInterval, 445);
  ring.isRunToStandPos = false;
  ring.mIsRun = true;
  for (const auto& [isClockWise, speed, place, direction] :
       {std::tuple{true, 1820, Vec3{445, 435, 0}, Direction::Down},
        {false, 1820, {-445, 435, 0}, Direction::Down},
        {true, 5380, {435, -445, 0}, Direction::Left}}) {
    ring.isClockWise = isClockWise;
    ring.ResetPos();
    ring.mSpeed = speed;
    app->Frame(0.25f);
    EXPECT_EQ(Light(0).LocalPosition(), place);
    EXPECT_EQ(Light(0).Need<UIDot>().type, direction);
  }
}

TEST_F(MarqueeTest, ARunEndsAfterItsSlowDownWithEveryLightOnAStand) {
  // The frame lengths are not round fractions of the run, so a light that stopped wherever the
  // time ran out would miss its stand. The direction flips each round.
  for (const float frame : {kFrame, 0.07f, 1.0f / 3}) {
    ring.isClockWise = !ring.isClockWise;
    ring.Run(5);
    float time = 0;
    // The limit of 20 seconds keeps a run that never ends from hanging the test.
    for (; ring.mIsRun && time < 20; time += frame) app->Frame(frame);
    EXPECT_GE(time, 4.99f);
    EXPECT_LT(time, 8);
    for (const Vec2 stand : kStands) {
      // Any light may fill a stand, as the lights have moved on from where they began.
      EXPECT_TRUE(std::ranges::any_of(ring.object().Children(), [&](const Object* light) {
        return glm::distance(Vec2(light->LocalPosition()), stand) < 0.1f;
      })) << frame;
    }
  }
}

TEST_F(MarqueeTest, ARunThatSlowedToNothingCanBeRunAgain) {
  ring.isRunToStandPos = false;
  for (int run = 0; run < 2; ++run) {
    ring.Run(2);
    Wait(1);
    EXPECT_TRUE(ring.mIsRun);
    // The second round finds full speed again, so the slow-down of the first leaves nothing behind
    // for the next run.
    EXPECT_EQ(ring.mSpeed, 1500);
    Wait(1.1f);
    EXPECT_FALSE(ring.mIsRun);
  }
}

using GrayTest = EngineTest;

float GrayRatio(const Object& object) {
  // An image without a material counts as not grey.
  const SharedMaterial& material = object.Need<Image>().material;
  return material ? material->floats.at(Material::kGrayRatio) : 0;
}

TEST_F(GrayTest, ImagesTurnGreyButForTheExcludedAndTheInactiveAndAClone) {
  UIImageGray& gray = Make<UIImageGray>([](UIImageGray& g) {
    for (const char* name : {"plain", "excluded", "inactive"})
      g.object().AddChild(name).Add<Image>();
    g.exitGrayArr = {g.object().Child(1).Need<Image>()};
    g.object().Child(2).SetActive(false);
  });
  Object& root = gray.object();
  // Cloned before the change, so it shows that the grey material is not shared with the copy's
  // images.
  Object& clone = root.Clone();
  gray.set_isGray(true);
  EXPECT_EQ(GrayRatio(root.Child(0)), 1);
  EXPECT_EQ(GrayRatio(root.Child(1)) + GrayRatio(root.Child(2)) + GrayRatio(clone.Child(0)), 0);

  root.Child(1).Add<UIImageGraySingle>().set_isGray(true);
  gray.set_isGray(false);
  EXPECT_EQ(GrayRatio(root.Child(0)), 0);
  // The group leaves the excluded image alone when it switches back too, so the image keeps the
  // grey set by its own component.
  EXPECT_EQ(GrayRatio(root.Child(1)), 1);
}

TEST_F(GrayTest, SpritesChangeMaterialOnlyWhenTheStateChanges) {
  SpriteGray& gray = Make<SpriteGray>([](SpriteGray& g) {
    g.object().Add<SpriteRenderer>();
    g.exitGrayArr = {g.object().AddChild("excluded").Add<SpriteRenderer>()};
  });
  // A reference to the renderer's slot, so it follows each change of material.
  const SharedMaterial& material = gray.object().Need<SpriteRenderer>().material;
  SpriteRenderer& excluded = *gray.exitGrayArr[0];
  gray.SetGrayState(false);
  // The state was already not grey, so no material is assigned. Returning from grey does assign
  // the default one.
  EXPECT_FALSE(material);
  gray.SetGrayState(true);
  EXPECT_EQ(material->shader, "Custom/SpriteGray");
  EXPECT_FALSE(excluded.material);
  gray.SetGrayState(false);
  EXPECT_EQ(material->shader, "Sprites/Default");

  excluded.object().Add<SpriteGraySingle>().SetGrayState(true);
  EXPECT_EQ(excluded.material->shader, "Custom/SpriteGray");
}

using StripTest = EngineTest;

TEST_F(StripTest, TwoTilesStaySideBySideAsTheyGoRound) {
  UIRepeatMove& strip = Make<UIRepeatMove>();
  strip.size = {200, 0};
  for (const float x : {0, 200}) {
    Object& tile = strip.object().AddChild("tile");
    tile.sizeDelta = {200, 50};
    tile.SetLocalPosition({x, 0, 0});
  }
  // The places fit a speed of 100 on a loop of two tiles, 400 long: 0 - 250 wraps to 150 and 200 -
  // 250 gives -50. Going right for 5 seconds, 150 + 500 wraps to -150.
  for (const auto& [toRight, seconds, first, second] :
       {std::tuple{false, 2.5f, 150, -50}, {true, 5.0f, -150, 50}}) {
    strip.isClockwise = toRight;
    Wait(seconds);
    EXPECT_NEAR(strip.object().Child(0).LocalPosition().x, first, 0.01);
    EXPECT_NEAR(strip.object().Child(1).LocalPosition().x, second, 0.01);
  }
}

}  // namespace
