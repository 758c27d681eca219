/*
 * Checks where layout components put their children, from plain counting functions up to layouts
 * built on real objects. ChildLayoutTest gives the component tests one route: Layout builds the
 * object with its children and settings, the test changes fields, calls an update or lets frames
 * run, and Places reads the result back. The layouts differ in what makes them rearrange, so the
 * step between a change and its check is part of what is tested.
 */
#include "support/engine_test.h"
#include "support/nearness.h"
#include "ui/layouts/bhv_3d_shape_layout.h"
#include "ui/layouts/cell_layouts.h"
#include "ui/layouts/circle_layouts.h"

namespace {

using testing::ElementsAre;
using Stack = Bhv3DShapeLayout;

class ChildLayoutTest : public EngineTest {
 protected:
  template <class T>
  T& Layout(
      int children, const std::function<void(T&)>& setUp = [](T&) {}) {
    // Children and setUp's fields are in place inside the build step, so the first arrangement
    // already sees both. A field set on the returned reference comes too late for that one.
    return Make<T>([&](T& layout) {
      layout.object().SetPosition({1000, 2000, 0});
      for (int i = 0; i < children; ++i) layout.object().AddChild("child");
      setUp(layout);
    });
  }

  // Of the active children.
  static std::vector<Vec3> Places(const Component& layout) {
    // Local positions leave out the 1000, 2000 at which Layout puts the parent.
    std::vector<Vec3> places;
    for (const Object& child : layout.object().ChildView()) {
      if (child.IsActive()) places.push_back(child.LocalPosition());
    }
    return places;
  }
};

TEST(TowerLayers, ShrinkUpwardsWithTheSurplusUnderneath) {
  EXPECT_THAT(Stack::GetTowerHeights(10, 4, 1), ElementsAre(4, 3, 2, 1));
  // Layers give room, not an exact count: 4+3+2+1 holds 10, so 12 needs a second layer of 4 below,
  // with room for 14.
  EXPECT_THAT(Stack::GetTowerHeights(12, 4, 1), ElementsAre(4, 4, 3, 2, 1));
  EXPECT_THAT(Stack::GetTowerHeights(18, 4, 1), ElementsAre(4, 4, 4, 3, 2, 1));
  EXPECT_THAT(Stack::GetTowerHeights(9, 3, 0), ElementsAre(3, 3, 3));
  // A bottom count of 0 is raised to 1, otherwise no layer could hold anything.
  EXPECT_THAT(Stack::GetTowerHeights(2, 0, 0), ElementsAre(1, 1));
  EXPECT_THAT(Stack::GetTowerHeights(0, 4, 1), ElementsAre());

  // 4+3+2+1 holds the 10 while 3+2+1 holds 6, so 4 is the smallest fit. The second argument caps
  // it, and a negative cap still gives 1.
  EXPECT_EQ(Stack::GetFitTowerBottomCount(10, 9, 1, 1), 4);
  EXPECT_EQ(Stack::GetFitTowerBottomCount(10, 3, 1, 1), 3);
  EXPECT_EQ(Stack::GetFitTowerBottomCount(10, 9, -1, 1), 1);
  EXPECT_FLOAT_EQ(Stack::GetRadiusScaleByCount(8), 1.43f);
}

TEST_F(ChildLayoutTest, ChildrenAreStackedAtEditingTimeOnly) {
  const auto stack = [this](Stack::Shape shape) -> Stack& {
    return Layout<Stack>(3, [shape](Stack& made) {
      made.shape = shape;
      made.cellSize = {8, 5, 2};
      made.towerInfo = {.bottomCount = 9, .offsetCount = 1, .autoSize = true};
    });
  };
  // autoSize shrinks the bottom from 9 to the 2 that three children need, which leaves one for the
  // layer 5 higher.
  EXPECT_THAT(Places(stack(Stack::Shape::Tower)),
              ElementsAre(IsAt(2, 0, 0), IsAt(-2, 0, 0), IsAt(0, 5, 0)));
  EXPECT_THAT(Places(stack(Stack::Shape::Plane)),
              ElementsAre(IsAt(-4, 0, -1), IsAt(4, 0, -1), IsAt(0, 0, 1)));

  Stack& heap = stack(Stack::Shape::Heap);
  heap.shape = Stack::Shape::Plane;
  Object& late = heap.object().AddChild("late");
  Frames();
  // The clone still shows the heap, with the late child at the origin: neither the new shape, the
  // added child, the frames nor the cloning rearranged anything.
  EXPECT_THAT(Places(heap.object().Clone().Need<Stack>()),
              ElementsAre(IsAt(-4, 0, 0), IsAt(4, 0, 0), IsAt(0, 5, 0), IsAt(0, 0, 0)));
  heap.UpdateLayout();
  // Position is read here, not LocalPosition as in Places, and the result carries no trace of the
  // parent's own place.
  EXPECT_THAT(late.Position(), IsAt(999, 999, 999));
}

TEST_F(ChildLayoutTest, ACircleFacesItsCentre) {
  auto& circle = Layout<BhvCircleLayout>(4);
  circle.radius = 10;
  circle.lookAtToPivot = true;
  const Object& second = circle.object().Child(1);
  Frames();
  // Four children are 360 / 4 = 90 degrees apart, so the second is a quarter turn from the top.
  EXPECT_THAT(second.LocalPosition(), IsAt(10, 0, 0));
  EXPECT_THAT(second.Rotation() * Vec3(0, 1, 0), IsAt(-1, 0, 0));

  circle.circleAxis = BhvCircleLayout::CircleAxis::Vertical;
  circle.mode = BhvCircleLayout::ModeEnum::FixedStep;
  circle.spacing = 30;
  circle.offset = 60;
  Frames();
  // With a fixed step the second child stands at 60 + 1 * 30 = 90 degrees, whatever the number of
  // children.
  EXPECT_THAT(second.LocalPosition(), IsAt(-10, 0, 0));
  EXPECT_THAT(second.Rotation() * Vec3(0, 0, 1), IsAt(1, 0, 0));
}

TEST_F(ChildLayoutTest, AnInterfaceCircleRearrangesWhenAChildComes) {
  auto& circle = Layout<UICircleLayout>(2, [](UICircleLayout& made) {
    made.radius = 10;
    made.lookAtToPivot = true;
  });
  EXPECT_THAT(circle.object().Child(0).Angles(), IsAt(0, 0, 180));
  circle.object().Child(0).SetActive(false);
  circle.object().AddChild("late");
  // No frame runs after AddChild, so its arrival alone causes the rearrangement. The inactive
  // child gets no share of the circle, which puts the two active ones opposite each other.
  EXPECT_THAT(Places(circle), ElementsAre(IsAt(0, 10, 0), IsAt(0, -10, 0)));
}

TEST_F(ChildLayoutTest, HexagonsLieInRingsOneApart) {
  auto& board = Layout<BhvHexLayout>(9);
  board.UpdateLayout();
  // One centre and a ring of six make 7, so two of the nine children are switched off.
  ASSERT_EQ(Places(board).size(), 7);
  EXPECT_THAT(Places(board)[1], IsAt(0, 0, 1));

  EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(7), 2);
  const std::vector<Vec2> tiles = BhvHexLayout::GetHexLayoutPositions(8, 2);
  // Two rings around the centre hold 1 + 6 + 12 = 19 tiles, although 8 were asked for.
  ASSERT_EQ(tiles.size(), 19);
  // The first tile is the topmost, two rings from the centre, so half its height is the distance
  // between neighbours.
  const float pitch = tiles.front().y / 2;
  for (size_t i = 1; i < tiles.size(); ++i) {
    EXPECT_LE(tiles[i].y, tiles[i - 1].y + 1e-3);
    for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(tiles[i], tiles[j]), pitch - 1e-3);
  }
}

TEST_F(ChildLayoutTest, ALineIsCentredOnItsObject) {
  auto& line = Layout<BhvLineLayout>(4);
  line.direction = {0, 5, 0};
  line.set_count(3);
  // Only the direction of the vector counts, not its length of 5. The fourth child is inactive and
  // leaves the centring alone.
  EXPECT_THAT(Places(line), ElementsAre(IsAt(0, -1, 0), IsAt(0, 0, 0), IsAt(0, 1, 0)));
  line.set_count(9);
  // A count above the four children is cut to four, whose ends lie (4 - 1) / 2 = 1.5 from the
  // middle.
  EXPECT_THAT(Places(line).back(), IsAt(0, 1.5, 0));
}

TEST_F(ChildLayoutTest, APatternClonesTurnsAndHidesCells) {
  auto& grid = Layout<UIGridPattern>(1);
  grid.LoadFromData("101,0x0,020", 0);
  // Commas separate rows and cells are 70 apart. The digits 1 and 2 show a cell, while 0 and x
  // hide it.
  EXPECT_THAT(Places(grid), ElementsAre(IsAt(-70, 70, 0), IsAt(70, 70, 0), IsAt(0, -70, 0)));
  grid.LoadFromData("110,", 90);
  // The trailing comma adds no row. A quarter turn clockwise takes the cell at (-70, 0) to (0,
  // 70).
  EXPECT_THAT(Places(grid), ElementsAre(IsAt(0, 70, 0), IsAt(0, 0, 0)));
}

TEST_F(ChildLayoutTest, AFillCountsTheFirstChildOnlyWhenThatIsItsTemplate) {
  const Object& own = Layout<UILayoutFill>(1).object();
  ASSERT_EQ(own.ChildCount(), 8);
  EXPECT_EQ(own.Child(7).name, "child");
  const auto withTemplate = [](UILayoutFill& fill) { fill.template_ = Object::Create("other"); };
  // The child is not the template here, so it stays uncounted beside eight copies.
  EXPECT_EQ(Layout<UILayoutFill>(1, withTemplate).object().ChildCount(), 9);
}

TEST_F(ChildLayoutTest, NoLayoutNeedsChildren) {
  Layout<Stack>(0);
  Layout<BhvCircleLayout>(0);
  Layout<UICircleLayout>(0);
  Layout<BhvHexLayout>(0).UpdateLayout();
  Layout<BhvLineLayout>(0).set_count(3);
  Layout<UIGridPattern>(0).LoadFromData("11", 0);
  Layout<UILayoutFill>(0);
  Frames();
  // Apart from this message, the test passes by getting through the empty layouts without an
  // error.
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("neither a template nor a child")));
}

}  // namespace
