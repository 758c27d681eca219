// What ends up in the window.
#include "engine/draw/camera.h"
#include "engine/draw/debug_lines.h"
#include "engine/draw/effects.h"
#include "engine/draw/text.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "support/canvas_test.h"
#include "support/screenshots.h"

namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF);
// A corner and a size: it covers 100 to 300 both ways, with its centre at (200, 200).
constexpr Rect kBox{{100, 100}, {200, 200}};

// Compares channel by channel and lets each be off by up to 3, which leaves room for rounding in
// the blending.
MATCHER_P(IsAbout, rgb, "") {
  *result_listener << fmt::format("#{:06X} against #{:06X}", arg, rgb);
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(int(arg >> shift & 0xFF) - int(rgb >> shift & 0xFF)) <= 3;
  });
}

// Red on the left and blue on the right, with nothing in the top quarter.
Sprite Flag() {
  return Sprite::Decode(R"(<svg width="40" height="40"><rect y="10" width="20" height="30"
      fill="#F00"/><rect x="20" y="10" width="20" height="30" fill="#00F"/></svg>)");
}

class PixelsTest : public CanvasTest {
 protected:
  Image& AddBlock(Color color, Rect rect = kBox) { return AddImage(canvas, rect, nullptr, color); }

  Image& AddFlag() {
    Image& image = AddBlock(kWhite);
    image.sprite = Flag();
    return image;
  }

  // At a point of the screen.
  static std::uint32_t At(int x, int y) { return TakeScreenshot().At(x / 2, 959 - y / 2); }

  // Of everything that is not black, on the screen.
  static Rect InkBounds() {
    const Screenshot shot = TakeScreenshot();
    Vec2 min(1e4f), max(0);
    for (int i = 0; i < std::ssize(shot.pixels); ++i) {
      // Skips a pixel unless one of its channels is at least 128, so faint edges do not widen the
      // bounds.
      if ((shot.pixels[i] & 0x808080) == 0) continue;
      // Turns a pixel back into the lower left corner of the 2 by 2 screen units it shows. Without
      // any ink the loop leaves min at 10000 and max at 0, hence a negative size.
      const Vec2 corner = Vec2(i % shot.width, shot.height - 1 - i / shot.width) * 2.0f;
      min = glm::min(min, corner);
      max = glm::max(max, corner + 2.0f);
    }
    return {min, max - min};
  }
};

TEST_F(PixelsTest, BlendsInTreeOrderUnlessACanvasSortsOtherwise) {
  Object& red = AddBlock(kRed).object();
  Object& group = AddAt(canvas, {});
  group.Add<CanvasGroup>().alpha = 0.5f;
  AddImage(group, kBox, nullptr, kBlue.WithAlpha(0.5f));
  // The alphas multiply to 0.25, so 0.75 of the red remains (0xBF) under 0.25 of blue (0x40).
  EXPECT_THAT(At(200, 200), IsAbout(0xBF0040));

  red.Add<Canvas>().sortingOrder = 1;
  EXPECT_THAT(At(200, 200), IsAbout(0xFF0000));
  red.Need<Image>().SetEnabled(false);
  EXPECT_THAT(At(200, 200), IsAbout(0x000040));
}

TEST_F(PixelsTest, NestedClipsCutWithoutSquashing) {
  Object& outer = AddAt(canvas, {{0, 0}, {220, 1000}});
  outer.Add<Clip>();
  Object& inner = AddAt(outer, {{0, 0}, {1000, 200}});
  inner.Add<Clip>();
  AddFlag().object().SetParent(inner);
  // The clips leave x up to 220 and y up to 200, which cuts the box of 100 to 300 down to 120 by
  // 100. The colours still meet at x = 200, so the picture is cut and not squeezed.
  EXPECT_EQ(InkBounds(), (Rect{{100, 100}, {120, 100}}));
  EXPECT_THAT(At(190, 150), IsAbout(0xFF0000));
  EXPECT_THAT(At(210, 150), IsAbout(0x0000FF));
}

TEST_F(PixelsTest, GreysOutByMaterialOrByADisabledControl) {
  Image& image = AddFlag();
  image.material = std::make_shared<Material>();
  image.material->floats[Material::kGrayRatio] = 0.5f;
  // Pure red has a grey value of 0.299 * 255 = 76. Halfway there, red is (255 + 76) / 2 = 0xA6 and
  // the others are 76 / 2 = 0x26; fully grey, all are 0x4C.
  EXPECT_THAT(At(150, 150), IsAbout(0xA62626));

  image.material = nullptr;
  canvas.Add<Button>().interactable = false;
  EXPECT_THAT(At(150, 150), IsAbout(0x4C4C4C));
}

TEST_F(PixelsTest, EffectsFollowTheShapeOfTheSprite) {
  AddBlock(Color::Hex(0x004000), {{0, 0}, {500, 500}});
  Object& flag = AddFlag().object();
  Shadow& shadow = flag.Add<Shadow>();
  shadow.color = kBlue;
  shadow.offset = {-40, 0};
  flag.Add<ColorEffect>().factor = 0.5f;
  // The flag is halfway to white, its shadow shows from x = 60, and the flag's empty top quarter
  // lets the backdrop through untouched.
  EXPECT_THAT(At(150, 150), IsAbout(0xFF8080));
  EXPECT_THAT(At(80, 150), IsAbout(0x0000FF));
  EXPECT_THAT(At(150, 280), IsAbout(0x004000));

  flag.Need<ColorEffect>().factor = 0;
  flag.Add<Shine>().Play();
  Wait(0.5f);
  // Red has no blue of its own, so a high blue channel here is the shine passing over.
  EXPECT_GT(At(190, 190) & 0xFF, 0x80);
  EXPECT_THAT(At(110, 200), IsAbout(0xFF0000));
  EXPECT_THAT(At(238, 280), IsAbout(0x004000));
  Wait(0.6f);
  EXPECT_FALSE(flag.Need<Shine>().IsPlaying());
}

TEST_F(PixelsTest, FillsShowTheirShare) {
  using enum Image::Fill;
  const std::pair<Image::Fill, Rect> cases[] = {
      {kFromLeft, {{100, 100}, {50, 200}}},   {kFromRight, {{250, 100}, {50, 200}}},
      {kFromBottom, {{100, 100}, {200, 50}}}, {kFromTop, {{100, 250}, {200, 50}}},
      {kClockwise, {{200, 200}, {100, 100}}},
  };
  Image& image = AddBlock(kRed);
  image.fillAmount = 0.25f;
  for (const auto& [fill, shown] : cases) {
    image.fill = fill;
    EXPECT_EQ(InkBounds(), shown) << static_cast<int>(fill);
  }
  // 0.7 of a turn is 252 degrees, clockwise from the top. (150, 120) lies at about 212 degrees and
  // is filled; (110, 190) lies at about 264 and is not.
  image.fillAmount = 0.7f;
  EXPECT_THAT(At(150, 120), IsAbout(0xFF0000));
  EXPECT_THAT(At(110, 190), IsAbout(0));
}

TEST_F(PixelsTest, NineSlicesHaveNoSeamsAndShrinkToFit) {
  Image& image = AddImage(canvas, {{101, 101}, {333, 177}}, "ui/round", kWhite.WithAlpha(0.6f));
  const Screenshot shot = TakeScreenshot();
  // At alpha 0.6 white on black gives 0x99. Overlapping slices would be brighter and a gap darker,
  // and the odd position and size put the edges between pixels.
  for (int x = 54; x < 214; ++x) ASSERT_THAT(shot.At(x, 865), IsAbout(0x999999)) << x;
  EXPECT_THAT(At(104, 104), IsAbout(0));

  image.color = kWhite;
  // Only 20 high, so the corners have to shrink to fit.
  image.object().SetOffsets({100, 100}, {300, 120});
  EXPECT_EQ(InkBounds(), (Rect{{100, 100}, {200, 20}}));
}

TEST_F(PixelsTest, AnEnlargedSpriteIsCrispAndHasNoDarkFringe) {
  AddBlock(kRed, {{0, 0}, {1080, 1920}});
  Object& flag = AddFlag().object();
  flag.SetSize({40, 40});
  flag.SetScale(10);
  // The flag is now 400 wide with its colours meeting at x = 200, and pure colours 6 units left
  // and 4 units right of that show a sharp edge.
  EXPECT_THAT(At(194, 150), IsAbout(0xFF0000));
  EXPECT_THAT(At(204, 150), IsAbout(0x0000FF));
  flag.SetLocalAngles({0, 0, 3});
  const Screenshot shot = TakeScreenshot();
  // This column crosses the tilted upper edge of the flag's red, over a red backdrop. If the clear
  // pixels beyond the edge were blended as black, a dark spot would show.
  for (int y = 790; y < 840; ++y) ASSERT_THAT(shot.At(50, y), IsAbout(0xFF0000)) << y;
}

TEST_F(PixelsTest, ARawImageRepeats) {
  RawImage& image = AddAt(canvas, kBox).Add<RawImage>();
  image.texture = Flag();
  // Two repeats fit into 200 units, shifted by half a picture: x = 125 gives u = -0.25, which
  // wraps to 0.75 and is blue; x = 175 gives 0.25, which is red.
  image.uvRect = {{-0.5f, 0}, {2, 1}};
  for (const int x : {125, 225}) EXPECT_THAT(At(x, 150), IsAbout(0x0000FF));
  for (const int x : {175, 275}) EXPECT_THAT(At(x, 150), IsAbout(0xFF0000));
}

TEST_F(PixelsTest, TextIsAlignedAndItsOutlineGrowsItEvenly) {
  Text& text = AddAt(canvas, kBox).Add<Text>();
  text.text = "国";
  text.fontSize = 80;
  const Rect plain = InkBounds();
  EXPECT_LE(glm::distance(plain.Center(), kBox.Center()), 3);

  text.object().Add<Outline>().color = kRed;
  text.object().Need<Outline>().width = 8;
  // A width of 8 on both sides adds 16 to each dimension.
  EXPECT_LE(glm::distance(InkBounds().size, plain.size + 16.0f), 3);
  EXPECT_LE(glm::distance(InkBounds().Center(), plain.Center()), 2);

  const Vec2 centered = InkBounds().min;
  text.align = Align::kTopRight;
  EXPECT_LE(glm::distance(InkBounds().min, centered + Vec2(60, 52)), 2);
}

TEST_F(PixelsTest, TheCameraSeesOnlyWhatIsOutsideACanvas) {
  AddBlock(kRed);
  Make<Camera>().orthographicSize = 480;
  Image& loose = Make<Image>();
  loose.color = kBlue;
  loose.object().sizeDelta = {20, 20};
  loose.object().anchoredPosition = {100, 0, 5};
  EXPECT_THAT(At(200, 200), IsAbout(0xFF0000));
  // Half the view is 480 world units for 960 on the screen, so one unit is two. The image's centre
  // at x = 100 appears at 540 + 200 = 740, and it reaches 20 to each side.
  EXPECT_THAT(At(756, 976), IsAbout(0x0000FF));
  EXPECT_EQ(Camera::ScreenToRay({740, 960}).origin, Vec3(100, 0, 0));
}

TEST_F(PixelsTest, ADebugLineLastsOneFrame) {
  AddBlock(kRed);
  DrawDebugLine({0, 200, 0}, {400, 200, 0}, kBlue);
  EXPECT_THAT(At(200, 200), IsAbout(0x0000FF));
  Frames();
  EXPECT_THAT(At(200, 200), IsAbout(0xFF0000));
}

TEST_F(PixelsTest, TheCanvasFollowsTheWindowAndTheRestIsLetterboxed) {
  AddBlock(kRed).object().Stretch({-500, -500, -500, -500});
  const Screenshot tall = TakeScreenshot(270, 700);
  // 270 pixels for 1080 units is a scale of 4, so 2400 units take 600 of the 700 rows. That leaves
  // bars of 50 rows, and row 50 is the first with a picture.
  EXPECT_EQ(canvas.WorldRect(), (Rect{{0, 0}, {1080, 2400}}));
  EXPECT_EQ(tall.At(100, 49), 0);
  EXPECT_EQ(tall.At(100, 50), 0xFF0000);
  EXPECT_EQ(SharedDisplay(270, 700).ToScreen({270, 50}), Vec2(1080, 2400));

  canvas.Add<CanvasScaler>().match = 1;
  Frames();
  // Now the height is fixed at 1920 instead of the width at 1080, and the width becomes 1080 *
  // 1920 / 2400 = 864.
  EXPECT_EQ(canvas.Size(), Vec2(864, 1920));
  EXPECT_EQ(canvas.WorldRect().size, ScreenSize());
}

}  // namespace
