#include "engine/input/input.h"
#include "support/canvas_test.h"

namespace {

class HitTest : public CanvasTest {
 protected:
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

  first.Add<Canvas>().sortingOrder = 1;
  EXPECT_EQ(At(60, 30), "first");
  first.Need<Canvas>().sortingOrder = -1;
  EXPECT_EQ(At(60, 30), "second");
  EXPECT_EQ(At(10, 10), "child");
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
    Object& top = Box(Box(canvas, "branch", {{0, 0}, {10, 10}}), "top");
    ASSERT_EQ(At(50, 50), "top");
    apply(top);
    EXPECT_EQ(At(50, 50), "below") << way;
  }
}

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
