/*
 * Checks the geometry helpers with small worked values: turning and shifting grids, number
 * mapping, segments in space, and a quad tree. The first group logs its complaints, which is why
 * those cases use the engine fixture. The quad tree answers by whole leaves, so its results may
 * hold bodies outside the area asked for.
 */
#include <glm/geometric.hpp>

#include "framework/geometry/array_tool.h"
#include "framework/geometry/math_tool.h"
#include "framework/geometry/quad_tree.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace {

using namespace DorvUtils;
using GeometryTest = EngineTest;
using Row = std::vector<int>;
using Grid = ArrayTool::Grid<int>;

TEST_F(GeometryTest, GridsTurnClockwiseByQuartersOnly) {
  const Grid grid{{1, 2, 3}, {4, 5, 6}};
  // Angles are reduced to one full turn: 540 acts as 180 and -90 as 270. 45 returns the grid as it
  // was and logs the one message expected below, while 360 stays silent.
  const std::pair<int, Grid> cases[] = {{90, {{4, 1}, {5, 2}, {6, 3}}},
                                        {540, {{6, 5, 4}, {3, 2, 1}}},
                                        {-90, {{3, 6}, {2, 5}, {1, 4}}},
                                        {360, grid},
                                        {45, grid}};
  for (const auto& [degrees, turned] : cases) EXPECT_EQ(ArrayTool::Rotate2D(grid, degrees), turned);
  EXPECT_THAT(logged, testing::ElementsAre("Invalid input; degrees must be a multiple of 90"));
  EXPECT_EQ(ArrayTool::Rotate2D(Grid{}, 90), Grid{});
  // A cell missing from a short row is read as 0.
  EXPECT_EQ(ArrayTool::Rotate2D(Grid{{1, 2}, {3}}, 90), (Grid{{3, 1}, {0, 2}}));
}

TEST_F(GeometryTest, CellsShiftRoundAndSlideToAnEdge) {
  Grid grid{{1, 2, 3}, {4, 5, 6}};
  // The first number moves rows and the second columns. -4 over three columns is one step to the
  // left, so 4, 5, 6 becomes 5, 6, 4, and the two rows change places.
  ArrayTool::MoveOffset(grid, {1, -4});
  EXPECT_EQ(grid, (Grid{{5, 6, 4}, {2, 3, 1}}));

  const auto isEmpty = [](int cell) { return cell == 0; };
  Row row{0, 1, 0, 2};
  ArrayTool::MoveAlginEdge(row, 1, isEmpty);
  EXPECT_EQ(row, (Row{0, 0, 1, 2}));
  grid = {{0, 1, 2}, {0, 0, 3}};
  // The cells slide left first and then down. Left gives 1,2,0 over 3,0,0, and then the 2 drops
  // into the second row. The other order would end differently.
  ArrayTool::MoveAlginEdge(grid, {1, -1}, isEmpty);
  ArrayTool::LogArray(grid);
  ArrayTool::LogArray(row);
  EXPECT_THAT(logged, testing::ElementsAre("__________________\n1,0,0\n3,2,0\n",
                                           "__________________\n0,0,1,2\n"));
}

TEST(MathToolTest, MapsSnapsWrapsAndAverages) {
  // Values beyond the source range are not clamped: 3 is 1.5 times the range, so 10 + 1.5 * 10 =
  // 25.
  EXPECT_EQ(MathTool::Map(3.0f, 0.0f, 2.0f, 10.0f, 20.0f), 25);
  EXPECT_EQ(MathTool::Map(1, 0, 2, 0, 5), 2);
  EXPECT_EQ(MathTool::MapScaler(-3), 0.25f);
  // Steps of 2 from 1 give 1, 3, 5, 7. 6 lies midway and goes to 5. A step of 0 leaves the value
  // alone.
  EXPECT_EQ(MathTool::SnapTo(6, 2, 1), 5);
  EXPECT_EQ(MathTool::SnapTo(6, 0, 1), 6);
  EXPECT_EQ(MathTool::SnapToFloor(-0.5f, 2, 1), -1);
  EXPECT_EQ(MathTool::SnapToCeil(1.5f, 2, 1), 3);
  EXPECT_EQ(MathTool::Wrap(-1, 0, 5), 4);
  // The upper end is excluded: 2 to 5 holds three numbers, and 7 goes back by 3 to 4. An empty
  // range gives 0.
  EXPECT_EQ(MathTool::Wrap(7, 2, 5), 4);
  EXPECT_EQ(MathTool::Wrap(7, 5, 5), 0);
  // The range starts at 1 and is 4 long, so 3 is (3 - 1) / 4 of the way. Results are held between
  // 0 and 1.
  EXPECT_EQ(MathTool::Percent(3, 4, 1), 0.5f);
  EXPECT_EQ(MathTool::Percent(5, 4, 1), 1);
  EXPECT_EQ(MathTool::Percent(0, 4, 1), 0);
  EXPECT_EQ(MathTool::Average(Row{1, 2}), 1);
  EXPECT_EQ(MathTool::Average(std::vector{1.0f, 2.0f}), 1.5f);
  EXPECT_EQ(MathTool::Average(Row{}), 0);
  EXPECT_EQ(MathTool::Average(std::vector<float>{}), 0);
}

TEST(Math3dTest, SegmentsCrossAndTakeProjections) {
  const Vec3 a(0, 1, 0), b(4, 1, 0);
  // Depth is ignored, so segments at different z still cross. Where they do not meet, the answer
  // is the zero vector, which looks the same as a crossing at the origin.
  EXPECT_EQ(Math3d::LineLineIntersectionPoint(a, b, {1, 0, 7}, {1, 4, 7}), Vec3(1, 1, 0));
  EXPECT_EQ(Math3d::LineLineIntersectionPoint(a, b, {1, 2, 0}, {1, 4, 0}), Vec3(0));
  EXPECT_TRUE(Math3d::IsLineLineIntersection(a, b, {4, 1}, {5, 5}));
  EXPECT_FALSE(Math3d::IsLineLineIntersection(a, b, a, b));
  EXPECT_TRUE(Math3d::IsInsideLine(b, a, {2, 1, 9}));
  EXPECT_FALSE(Math3d::IsInsideLine(b, a, {2, 2, 0}));

  EXPECT_EQ(Math3d::ProjectPointOnLineSegment(a, b, {3, 9, 0}), Vec3(3, 1, 0));
  EXPECT_EQ(Math3d::ProjectPointOnLineSegment(a, b, {-3, 9, 0}), a);
  EXPECT_EQ(Math3d::ProjectPointOnLineSegment(a, b, {5, 9, 0}), b);
  EXPECT_EQ(Math3d::ProjectPointOnLineSegment(a, a, b), a);
  // The axis need not have unit length. The comparison allows for rounding in the rotation.
  EXPECT_LT(glm::distance(Math3d::RotateRound(b, a, {0, 0, 2}, 90), Vec3(0, 5, 0)), 1e-5);
}

struct Body : QuadTree::IQuadTreeBody {
  Body(float x, float y) : place(x, y) {}
  Vec2 Position() const override { return place; }
  // The queries below still return these bodies, so the flag does not keep a body out of them.
  bool QuadTreeIgnore() const override { return true; }
  Vec2 place;
};

TEST_F(GeometryTest, AQuadTreeSplitsAtTheSeventhBodyAndAnswersByLeaf) {
  std::vector<Body> bodies{{1, 1}, {4, 4}, {7, 1}, {7, 7}, {6, 6}, {5, 5}, {1, 7}};
  QuadTree tree({{0, 0}, {8, 8}});
  for (Body& body : bodies) {
    // Asked before each addition: there are no quarters while six bodies or fewer are held.
    EXPECT_EQ(tree.GetQuadrant({1, 1}), nullptr);
    tree.AddBody(body);
  }
  using testing::UnorderedElementsAre;
  // The whole lower left leaf is returned, so the body at (4, 4) comes too although it is outside
  // the circle. It lies on the dividing lines and belongs to this quarter.
  EXPECT_THAT(tree.GetBodies(Vec2(1, 1), 1), UnorderedElementsAre(&bodies[0], &bodies[1]));
  // For a point in space, x and z are used and y is ignored.
  EXPECT_THAT(tree.GetBodies(Vec3(1, 0, 7), 1), UnorderedElementsAre(&bodies[6]));
  EXPECT_THAT(tree.GetBodies(Rect{{5, 0}, {1, 4}}), UnorderedElementsAre(&bodies[2]));
  // The circle reaches two sides of the upper right quarter's corner, but not the corner.
  EXPECT_THAT(tree.GetBodies(Vec2(3, 3), 1.2f), testing::SizeIs(4));

  tree.Clear();
  EXPECT_THAT(tree.GetBodies(tree.Bounds()), testing::IsEmpty());
}

TEST_F(GeometryTest, BodiesInOnePlaceStopSplittingAtTheDeepestLevel) {
  std::vector<Body> bodies(20, {1, 1});
  QuadTree tree({{0, 0}, {128, 128}});
  for (Body& body : bodies) tree.AddBody(body);
  // Six halvings take 128 down to 2, and that leaf then holds all twenty bodies.
  EXPECT_EQ(tree.GetLowestChild({1, 1}).Bounds(), (Rect{{0, 0}, {2, 2}}));
  EXPECT_THAT(tree.GetBodies(Vec2(1, 1), 0), testing::SizeIs(20));
}

TEST_F(GeometryTest, AQuadTreeOutlinesItselfOnTheGround) {
  SharedDisplay();
  QuadTree({{0, 0}, {400, 400}}).DrawGizmos();
  // Seen edge on, the ground is the screen's bottom row.
  const Screenshot shot = TakeScreenshot();
  const auto bottomRow = shot.pixels.end() - shot.width;
  EXPECT_EQ(bottomRow[100], 0x00FFFF);
  EXPECT_NE(bottomRow[300], 0x00FFFF);
}

}  // namespace
