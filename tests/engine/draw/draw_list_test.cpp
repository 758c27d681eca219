// What drawing costs: draw calls, rasterising and texture memory.
#include "engine/draw/draw_list.h"

#include "engine/draw/effects.h"
#include "engine/draw/text.h"
#include "support/canvas_test.h"

namespace {

// Builds one draw list again and again, so that a test sees what a later frame still has to pay
// for.
class DrawListTest : public CanvasTest {
 protected:
  // How many things had to be rasterised.
  size_t Draw(Vec2 window = {540, 960}) {
    // The uploads counted are those of this build alone: a second build of the same picture gives
    // 0. The default window is half of 1080 by 1920 each way.
    list.Build(window);
    return list.Textures().Uploads().size();
  }

  DrawList list;
};

TEST_F(DrawListTest, SpritesTextsAndClipsShareOneCall) {
  const Atlas fish = Atlas::Load("fishIcon");
  for (int i = 0; i < fish.Count(); ++i) {
    // Five cells to a row: i = 7 lands in column 2 of row 1, at (400, 200).
    Object& cell = AddImage(canvas, {Vec2(i % 5, i / 5) * 200.0f, Vec2(200)}, "ui/card").object();
    cell.Add<Clip>();
    // At 240 wide the picture sticks out of its 200 wide cell, so the clip has something to cut.
    AddImage(cell, {{0, 0}, {240, 180}}, nullptr).sprite = fish.Sprites()[i];
    Object& label = AddAt(cell, {{0, 0}, {200, 50}});
    label.Add<Text>().text = fmt::format("等级 {}", i);
    label.Add<Outline>();
  }
  EXPECT_GT(Draw(), 34);
  EXPECT_EQ(list.DrawCalls(), 1);
  EXPECT_EQ(Draw(), 0);
  // A window twice as large needs other sizes, so the pictures are rasterised anew.
  EXPECT_GT(Draw({1080, 1920}), 34);
}

TEST_F(DrawListTest, WhatCannotBeSeenIsNeverRasterised) {
  // Three ways to be out of sight: left of the screen (x ends at -100), fully transparent, and
  // outside a clip that ends at 100 while the picture starts at 200.
  AddImage(canvas, {{-300, 0}, {200, 200}}, "ui/gift");
  AddImage(canvas, {{0, 0}, {200, 200}}, "ui/gift", kClear);
  Object& view = AddAt(canvas, {{0, 0}, {100, 100}});
  view.Add<Clip>();
  AddImage(view, {{200, 0}, {200, 200}}, "ui/panel").object().Add<Text>().text = "鱼";
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(list.DrawCalls(), 0);
}

TEST_F(DrawListTest, APopFromNothingRasterisesOneSize) {
  Object& gift = AddImage(canvas, {{300, 300}, {300, 300}}, "ui/gift").object();
  size_t rasterised = 0;
  // About 115 frames, each with another scale, have to share one raster.
  for (float scale = 0; scale < 1.15f; scale += 0.01f) {
    gift.SetScale(scale);
    rasterised += Draw();
  }
  EXPECT_EQ(rasterised, 1);
}

TEST_F(DrawListTest, OnlyASolidPictureOverTheWholeScreenDropsWhatIsBehindIt) {
  const Rect screen{{0, 0}, {1080, 1920}};
  // One quad means that the gift behind was dropped, two that it was kept. The last three covers
  // each miss one condition: full alpha, the full rectangle, a picture without see-through parts.
  const struct {
    const char* sprite;
    Rect rect;
    float alpha;
    size_t quads;
  } covers[] = {{"world/water", screen, 1, 1},
                {"world/water", screen, 0.9f, 2},
                {"world/water", {{0, 10}, {1080, 1910}}, 1, 2},
                {"ui/glow", screen, 1, 2}};
  AddImage(canvas, {{300, 300}, {300, 300}}, "ui/gift");
  for (const auto& [sprite, rect, alpha, quads] : covers) {
    Object& cover = AddImage(canvas, rect, sprite, kWhite.WithAlpha(alpha)).object();
    Draw();
    EXPECT_EQ(list.Geometry().Quads().size(), quads) << sprite << " " << alpha;
    // Out of the way, or the next case would count this cover too.
    cover.SetActive(false);
  }
}

TEST_F(DrawListTest, FollowsTheSortingOrderAsItChangesFromFrameToFrame) {
  Object& left = AddImage(canvas, {{0, 0}, {100, 100}}, nullptr).object();
  AddImage(canvas, {{500, 0}, {100, 100}}, nullptr);
  Canvas& raised = left.Add<Canvas>();
  // Each frame's order, and whether the left one then comes last.
  const std::pair<int, bool> frames[] = {{0, false}, {1, true},  {1, true},
                                         {0, false}, {0, false}, {1, true}};
  for (const auto& [order, isLeftLast] : frames) {
    raised.sortingOrder = order;
    Draw();
    const auto quads = list.Geometry().Quads();
    ASSERT_EQ(quads.size(), 2) << order;
    // The left picture starts at x = 0 and the right one at 500, so the smaller x tells which quad
    // is the left one.
    EXPECT_EQ(quads.back().front().position.x < quads.front().front().position.x, isLeftLast)
        << order;
  }
}

TEST(TextureCache, MakesRoomFromWhatIsIdleAndNeverOverlapsWhatIsNot) {
  const auto square = [](int side) {
    return [side] { return Raster{Bitmap(side, side, {.a = 255})}; };
  };
  TextureCache cache;
  for (int frame = 1; frame <= 300; ++frame) {
    cache.BeginFrame(0.5f);
    cache.Get(0, square(100));
    // The side runs from 150 to 349; frame 6 gives 222 % 200 = 22 and so 172. The key is new in
    // every frame, while key 0 is asked for again and never becomes idle.
    const Patch& small = cache.Get(frame, square(150 + frame * 37 % 200));
    cache.Get(1000 + frame, square(500));
    ASSERT_EQ(cache.Uploads().size(), frame == 1 ? 3 : 2);
    ASSERT_EQ(small.texture, 0);
    // The second to last upload is the small square, as the one of 500 came after it.
    const PixelArea area = cache.Uploads().end()[-2].area;
    ASSERT_TRUE(area.x >= 102 || area.y >= 102);
    ASSERT_LE(std::max(area.x + area.width, area.y + area.height), 2048);
  }
  // A texture of 2048 holds 4 by 4 squares of 500, so 300 of them without reuse would take 19
  // textures.
  EXPECT_LE(cache.Textures().size(), 10);
}

}  // namespace
