/*
 * Checks which object a point on the screen belongs to. Small scenes of overlapping boxes are
 * built on the fixture's canvas, and each point is turned into the name of the object found there.
 * One test compares those names with the pixels of a real picture, so that touch order and drawing
 * order can't drift apart. The others cover sorting, the ways to let a touch through, and turned
 * or mirrored boxes.
 */
#include "engine/draw/display.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "support/canvas_test.h"

namespace {

class HitTest : public CanvasTest {
 protected:
  // Gives a name even for a miss, so that a test can compare a plain string and never touches a
  // null object.
  static std::string At(float x, float y) {
    const Object* hit = input::HitTest({x, y});
    return hit ? hit->name : "nothing";
  }
};

TEST_F(HitTest, FindsWhatIsDrawnLast) {
  Object& first = Box(canvas, "first");
  Box(first, "child", {{0, 0}, {20, 20}});
  Box(canvas, "second", {{50, 0}, {100, 100}});
  EXPECT_EQ(At(10, 10), "child");
  EXPECT_EQ(At(30, 30), "first");
  EXPECT_EQ(At(60, 30), "second");
  EXPECT_EQ(At(200, 30), "nothing");

  // A canvas of its own moves the whole branch: at 1 it covers its later sibling, at -1 it goes
  // beneath it. The child still lies over its parent, as both move together.
  first.Add<Canvas>().sortingOrder = 1;
  EXPECT_EQ(At(60, 30), "first");
  first.Need<Canvas>().sortingOrder = -1;
  EXPECT_EQ(At(60, 30), "second");
  EXPECT_EQ(At(10, 10), "child");
}

TEST_F(HitTest, AgreesWithWhatIsOnScreen) {
  // A random tree on a grid of 120 units, in which each box is named after its own colour.
  Random random(3);
  // The upper bound of Range is left out: with i = 1 the parent below must be index 0, the one box
  // there is. Sorting orders therefore run from -1 to 1.
  const auto cells = [&](int min, int max) { return 120.0f * random.Range(min, max); };
  std::vector<Object*> boxes{&canvas};
  for (int i = 1; i < 60; ++i) {
    Object& parent = *boxes[random.Range(0, std::min(i, 12))];
    const Rect rect{{cells(0, 3), cells(0, 6)}, {cells(1, 5), cells(1, 5)}};
    Object& box = *boxes.emplace_back(&Box(parent, std::to_string(i * 4), rect));
    // The last box has colour 59 * 4 = 236, so every value fits in the blue byte and reads back
    // from a pixel as the number in the name.
    box.Need<Image>().color = Color::Hex(i * 4);
    if (i % 4 == 0) box.Add<Canvas>().sortingOrder = random.Range(-1, 2);
    if (i % 5 == 0) box.Add<Clip>();
  }
  // Lies under every other box, as -2 is below the lowest random order, so each sampled point has
  // a box to hit.
  Box(canvas, "0", {{0, 0}, {1080, 1920}}).Add<Canvas>().sortingOrder = -2;
  canvas.Find("0")->Need<Image>().color = kBlack;

  const Screenshot shot = Display({.width = 108, .height = 192, .offscreen = true}).Capture();
  // A pixel is 10 units, so the samples fall at 60, 180, 300 and so on, in the middle of the
  // cells. Box edges lie on multiples of 120, where rounding could go either way.
  for (int y = 6; y < shot.height; y += 12) {
    for (int x = 6; x < shot.width; x += 12) {
      // Rows of the picture count from the top and the canvas from the bottom: row 6 is y = 1920 -
      // 60 = 1860.
      ASSERT_EQ(At(x * 10, 1920 - y * 10), std::to_string(shot.At(x, y))) << x << ", " << y;
    }
  }
}

TEST_F(HitTest, PassesThroughWhatTakesNoTouches) {
  const std::pair<const char*, void (*)(Object&)> ways[] = {
      {"inactive", [](Object& o) { o.Parent()->SetActive(false); }},
      {"disabled", [](Object& o) { o.Need<Image>().SetEnabled(false); }},
      {"switched off", [](Object& o) { o.Need<Image>().takesTouches = false; }},
      {"group", [](Object& o) { o.Parent()->Add<CanvasGroup>().takesTouches = false; }},
      {"clipped", [](Object& o) { o.Parent()->Add<Clip>(); }},
      {"scaled to zero", [](Object& o) { o.SetScale(0); }},
      {"flattened", [](Object& o) { o.localScale.x = 0; }},
  };
  Box(canvas, "below");
  for (const auto& [way, apply] : ways) {
    // The branch is 10 units wide and its child reaches beyond it, so clipping the branch uncovers
    // (50, 50). Branches of earlier rounds stay, and have to go on letting touches through.
    Object& top = Box(Box(canvas, "branch", {{0, 0}, {10, 10}}), "top");
    ASSERT_EQ(At(50, 50), "top");
    apply(top);
    EXPECT_EQ(At(50, 50), "below") << way;
  }
}

// The bar turns about its middle at (300, 300) and rises to the right. It is mirrored before it is
// turned; the other way round it would fall to the right and cover (400, 200).
TEST_F(HitTest, FollowsTurnsAndMirrors) {
  Object& bar = Box(canvas, "bar", {{100, 290}, {400, 20}});
  bar.SetLocalAngles({0, 0, 45});
  bar.localScale.x = -1;
  EXPECT_EQ(At(400, 400), "bar");
  EXPECT_EQ(At(400, 300), "nothing");
  EXPECT_EQ(At(400, 200), "nothing");
}

TEST_F(HitTest, IgnoresGraphicsOutsideACanvas) {
  Box(Object::Create("world"), "fish");
  EXPECT_EQ(At(50, 50), "nothing");
}

}  // namespace
