/*
 * Checks how the fitters adapt scale, camera, canvas and margins to the screen set on the current
 * Device, which has to be changed before the fitted objects are built.
 */
#include "ui/fitting/screen_fit.h"

#include "engine/draw/camera.h"
#include "engine/platform/device.h"
#include "support/canvas_test.h"
#include "support/nearness.h"

namespace {

using ScreenFitTest = CanvasTest;

TEST_F(ScreenFitTest, EachFitterAnswersToTheShapeOfTheScreen) {
  const struct {
    Vec2 screen, stretch;
    // The stretch is measured against 1080 x 1920: 2400 / 1920 = 1.25 in height, and (1200 / 1600)
    // / (1080 / 1920) = 1.333 in width. On the taller screens the camera size is the height / 200,
    // so 2160 gives 10.8.
    float cameraSize, match, bottomInset;
  } cases[] = {{{1080, 1920}, {1, 1}, 960, 0, 0},
               {{1080, 2160}, {1, 1.125f}, 10.8f, 0, 34},
               {{1080, 2400}, {1, 1.25f}, 12, 0, 34},
               {{1200, 1600}, {1.333f, 1}, 960, 1, 0}};
  for (const auto& expected : cases) {
    Device::Current().screen = expected.screen;
    Object& fitted = Build([](Object& object) {
      object.Add<Camera>();
      object.Add<CanvasScaler>();
      object.Add<CameraAutoFit>();
      object.Add<UICanvasFit>();
      object.Add<SpriteAutoFIt>();
      object.Add<UISafeArea>();
    });
    EXPECT_THAT(fitted.localScale, IsAt(expected.stretch.x, expected.stretch.y, 1));
    EXPECT_FLOAT_EQ(fitted.Need<Camera>().orthographicSize, expected.cameraSize);
    EXPECT_EQ(UICanvasFit::Instance().canvasScaler->match, expected.match);
    EXPECT_EQ(fitted.OffsetMin().y, expected.bottomInset);
    // The canvas fitter is reached through a single instance, which must be gone before the next
    // round builds another.
    fitted.DestroyNow();
    EXPECT_FALSE(UICanvasFit::HasInstance());
  }
  // The screen is still the wide one of the last case, so a scale of 1 shows that the name exempts
  // this object.
  EXPECT_EQ(Object::Create("my gameContainer").Add<SpriteAutoFIt>().object().localScale, Vec3(1));
}

TEST_F(ScreenFitTest, ContentKeepsClearOfANotch) {
  Device::Current().model = "iPhone11,8";
  Device::Current().unsafeEdges.top = 80.5f;
  Object &byModel = canvas.AddChild("byModel"), &bySafeArea = canvas.AddChild("bySafeArea");
  byModel.Stretch();
  byModel.Add<UISafeArea>();
  bySafeArea.Stretch({10, 0, 0, 20});
  bySafeArea.Add<FitDropWater>();
  Frames();
  // The model name alone decides these margins, 52 at the top and 34 at the bottom; the reported
  // edge of 80.5 is not used.
  EXPECT_EQ(byModel.WorldRect(), (Rect{{0, 34}, {1080, 1920 - 52 - 34}}));
  // The reported edge takes 81 whole units off the top, and the margins given to Stretch are
  // replaced. The log keeps their old values.
  EXPECT_EQ(bySafeArea.WorldRect(), (Rect{{0, 0}, {1080, 1839}}));
  EXPECT_THAT(logged, testing::Contains("(10.0, 20.0)   (10.0, 20.0)"));
}

}  // namespace
