/*
 * Checks where row, column and grid layouts put their children and how a size fitter resizes its
 * object. Each case changes the objects, runs a frame so that the layout is applied, and compares
 * rectangles whose y axis points upwards.
 */
#include "engine/widgets/layout.h"

#include "support/canvas_test.h"

namespace {

class LayoutTest : public CanvasTest {
 protected:
  static LineLayout& FittedLine(Object& object, LineLayout::Axis axis) {
    auto& fitter = object.Add<SizeFitter>();
    fitter.fitsWidth = fitter.fitsHeight = true;
    auto& line = object.Add<LineLayout>();
    line.axis = axis;
    return line;
  }

  Object& group = Box(canvas, "group", {{0, 0}, {500, 300}});
};

TEST_F(LayoutTest, ARowIsAlignedWithinItsPadding) {
  auto& row = group.Add<LineLayout>();
  row.axis = LineLayout::Axis::kHorizontal;
  row.spacing = 10;
  row.padding = {.left = 20, .top = 30, .right = 40, .bottom = 50};
  Object& first = Box(group, "first");
  Box(group, "hidden").SetActive(false);
  Box(group, "ignored").Add<IgnoreLayout>();
  Object& second = Box(group, "second", {{0, 0}, {50, 20}});
  second.pivot = {0, 1};

  // The padding leaves x from 20 to 460 and y from 50 to 270. The hidden and the ignored box take
  // no room, so the content is 100 + 10 + 50 = 160 wide. Centred, it starts at 20 + (440 - 160) /
  // 2 = 160, and each box is centred in height by itself.
  const std::tuple<Align, Vec2, Vec2> cases[] = {{Align::kTopLeft, {20, 170}, {130, 250}},
                                                 {Align::kCenter, {160, 110}, {270, 150}},
                                                 {Align::kBottomRight, {300, 50}, {410, 50}}};
  for (const auto& [align, firstCorner, secondCorner] : cases) {
    row.align = align;
    Frames();
    EXPECT_EQ(first.WorldRect().min, firstCorner);
    EXPECT_EQ(second.WorldRect().min, secondCorner);
  }
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
  auto& grid = group.Add<GridLayout>();
  grid.columns = 2;
  grid.cellSize = {80, 60};
  grid.spacing = {10, 20};
  grid.align = Align::kTopLeft;
  for (int i = 0; i < 3; ++i) Box(group, "cell");
  Frames();
  // Rows are filled downwards from the group's top at 300, so the first starts at 300 - 60 = 240
  // and the second at 240 - 20 - 60 = 160.
  EXPECT_EQ(group.Child(1).WorldRect(), (Rect{{90, 240}, {80, 60}}));
  EXPECT_EQ(group.Child(2).WorldRect(), (Rect{{0, 160}, {80, 60}}));
  EXPECT_EQ(grid.PreferredSize(), Vec2(170, 140));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameWhicheverWasMadeFirst) {
  Object& inner = Box(canvas, "inner");
  FittedLine(inner, LineLayout::Axis::kHorizontal);
  Box(inner, "a");
  Object& b = Box(inner, "b");
  FittedLine(group, LineLayout::Axis::kVertical);
  Box(group, "heading", {{0, 0}, {50, 40}});
  Frames();

  // The inner row only now comes under the group, and its own size changes in the same frame. It
  // has to be measured first: 100 + 200 wide and 120 high, to which the heading adds 40.
  inner.SetParent(group);
  b.sizeDelta = {200, 120};
  Frames();
  EXPECT_EQ(group.Size(), Vec2(300, 160));
  EXPECT_EQ(b.WorldRect().min - group.WorldRect().min, Vec2(100, 0));
}

TEST_F(LayoutTest, AFittedTextGrowsDownwardsOrSideways) {
  Object& label = canvas.AddChild("label");
  label.sizeDelta = {200, 0};
  auto& text = label.Add<Text>();
  text.text = "一二三四五六七八九十一二";
  auto& fitter = label.Add<SizeFitter>();
  fitter.fitsHeight = true;
  Frames();
  EXPECT_EQ(label.Size().x, 200);
  // Twelve characters do not fit into a width of 200, and more than 2.5 font sizes of height means
  // at least three lines.
  EXPECT_GT(label.Size().y, 2.5f * text.fontSize);

  fitter.SetEnabled(false);
  fitter.fitsWidth = true;
  Frames();
  EXPECT_EQ(label.Size().x, 200);
  fitter.SetEnabled(true);
  Frames();
  EXPECT_NEAR(label.Size().x, 12 * text.fontSize, 4);
  EXPECT_LT(label.Size().y, 2 * text.fontSize);
}

}  // namespace
