/*
 * Drives a scroll view with simulated fingers, the mouse wheel and direct moves, and reads the
 * result from the content's world rectangle. Normalized positions run from 0 at the bottom to 1 at
 * the top. The last case adds a list that fills the content with reused rows.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "support/canvas_test.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A view 400 high on content 2400 high, scrolled to the top.
class ScrollViewTest : public CanvasTest {
 protected:
  ScrollViewTest() {
    view.object().Add<Clip>();
    view.content = content;
  }

  // The view's top edge is at 400, so this is 0 at the top and 2000 at the bottom of the full
  // content.
  float Scrolled() const { return content.WorldRect().Max().y - 400; }

  // Must stay declared before the content, which is made as a child of the view's object.
  ScrollView& view = Box(canvas, "view", {{0, 0}, {400, 400}}).Add<ScrollView>();
  Object& content = Box(view.object(), "content", {{0, -2000}, {400, 2400}});
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  view.hasInertia = false;
  int clicks = 0;
  content.Add<Button>().onClick.Add(content, [&] { ++clicks; });
  player::Press({200, 100});
  player::Move({200, 110});
  player::Move({250, 300});
  player::Release();
  Wait(0.5f);
  // The content follows the finger's whole way from 100 to 300, including the first short move,
  // and ignores the sideways part.
  EXPECT_EQ(content.WorldRect().min, Vec2(0, -1800));
  EXPECT_EQ(clicks, 0);
  player::Tap(Vec2(200, 100));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsTouchedButAFingerAtRestDoesNot) {
  player::Drag(Vec2(200, 100), Vec2(200, 200));
  Wait(0.2f);
  const float caught = Scrolled();
  EXPECT_GT(caught, 200);
  player::Press({200, 100});
  player::Move({200, 200});
  Wait(1);
  player::Release();
  Wait(1);
  // The second press stops the coasting, and after a second at rest the release adds no speed, so
  // only the 100 of the drag is added.
  EXPECT_NEAR(Scrolled(), caught + 100, 0.1f);
}

TEST_F(ScrollViewTest, StaysWithinItsEndsAndAnnouncesEachMove) {
  Frames();
  std::vector<float> positions;
  view.onScrolled.Add(view, [&](Vec2 position) { positions.push_back(position.y); });
  input::MovePointer({200, 200});
  input::TurnWheel(-100);
  Frames(2);
  view.SetNormalizedPosition({0, 0.5f});
  Frames(2);
  content.anchoredPosition.y -= 5000;
  Frames(2);
  // The wheel overshoots the bottom and the last move overshoots the top. Both are brought back to
  // the end, and each is announced once although two frames pass.
  EXPECT_THAT(positions, ElementsAre(0, 0.5f, 1));

  content.sizeDelta.y = 100;
  Frames();
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ScrollsSidewaysEvenWhileItsWindowIsScaledToNothing) {
  view.horizontal = true;
  view.vertical = false;
  content.SetOffsets({0, 0}, {1200, 400});
  view.object().SetScale(0);
  view.SetNormalizedPosition({0.5f, 0});
  view.object().SetScale(1);
  // Half of the hidden 1200 - 400 = 800 is 400. The position was set at scale 0, where world sizes
  // are empty.
  EXPECT_EQ(content.WorldRect().min, Vec2(-400, 0));
}

TEST_F(ScrollViewTest, ARecycledListKeepsOnlyTheRowsInSight) {
  auto& list = view.object().Add<RecycledList>();
  list.rowTemplate = Box(canvas, "row", {{0, 0}, {150, 200}});
  list.rowTemplate->Add<Text>();
  list.rowTemplate->SetActive(false);
  list.columns = 2;
  list.spacing = 20;
  int fills = 0;
  list.Init(999, [&](Object& row, int index) {
    row.Need<Text>().text = row.name = std::to_string(index);
    ++fills;
  });
  Frames(2);
  EXPECT_THAT(player::Texts(), ElementsAre("0", "1", "2", "3"));
  // Two columns take 150 + 20 + 150 = 320 of the 400, which leaves 40 at the left and puts the
  // second column at 210. The second row starts at 400 - 200 - 20 - 200 = -20.
  EXPECT_EQ(player::Find("3").WorldRect().min, Vec2(210, -20));
  EXPECT_EQ(fills, 4);

  view.SetNormalizedPosition({0, 0});
  Frames();
  // The 999 entries end in a row with one entry, so three are in sight. The fourth row object
  // stays a child of the content for later use. Reuse does not keep the child order, hence the
  // unordered match.
  EXPECT_THAT(player::Texts(), UnorderedElementsAre("996", "997", "998"));
  EXPECT_EQ(player::Find("998").WorldRect().min, Vec2(40, 0));
  EXPECT_EQ(content.ChildCount(), 4);

  list.SetCount(1, false);
  EXPECT_THAT(player::Texts(), ElementsAre("0"));
  list.SetCount(0);
  EXPECT_THAT(player::Texts(), testing::IsEmpty());
}

}  // namespace
