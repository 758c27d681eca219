/*
 * Drives the paged view and the small controls through simulated taps, drags and typing. PagesTest
 * wires a scroll view, its page view and a row of dots together, so that a change made through one
 * can be checked in the others. The remaining tests build one control each on the canvas and
 * record its events in a vector, which also shows the inputs that must raise no event.
 */
#include "engine/draw/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "support/canvas_test.h"
#include "ui/controls/small_controls.h"
#include "ui/controls/ui_base_tab.h"
#include "ui/controls/ui_page_view.h"

namespace {

using testing::ElementsAre;

// Four pages of 600 make the content 2400 wide, which leaves 1800, or three page widths, to
// scroll.
class PagesTest : public CanvasTest {
 protected:
  static constexpr float kWidth = 600;

  PagesTest() {
    Box(dots.object(), "dot");
    Object& content = AddAt(view.object(), {}, "content");
    content.pivot = {0, 0};
    scroll.content = view.content = content;
    scroll.horizontal = true;
    scroll.vertical = false;
    view.cellTemplate = content.AddChild("page");
    view.cellTemplateFillCount = 4;
    view.mPageHandle = dots;
    view.OnPageChanged = [this](int page) { announced.push_back(page); };
  }

  // Runs from 0 to 1 over the three page widths, so page n rests at n / 3.
  float Scrolled() const { return scroll.NormalizedPosition().x; }
  std::vector<float> DotAlphas() const {
    std::vector<float> alphas;
    for (const Image* dot : dots.object().GetAllBelow<Image>()) alphas.push_back(dot->color.a);
    return alphas;
  }

  UIPageHandle& dots = AddAt(canvas, {{0, 1000}, {400, 100}}).Add<UIPageHandle>();
  // Must stay declared before view, which is added to the same object. The constructor body relies
  // on all of these members being initialised.
  ScrollView& scroll = Box(canvas, "view", {{200, 0}, {kWidth, 400}}).Add<ScrollView>();
  UIPageView& view = scroll.object().Add<UIPageView>();
  std::vector<int> announced;
};

TEST_F(PagesTest, ADragEndsOnTheNearestPageUnlessItWasAFlick) {
  Frames();
  // Page 1 rests at 0.333. Ending at 0.40 is a move of 0.2 pages and turns the page as a flick,
  // while 0.35 is only 0.05 pages and springs back. At 0.47 the move is 0.41 pages, which is no
  // flick and nearer to page 1; at 0.55 it is 0.65 pages and page 2 is nearer.
  for (const auto& [from, to, page] :
       {std::tuple{1, 0.40f, 2}, {1, 0.35f, 1}, {1, 0.55f, 2}, {1, 0.47f, 1}, {1, 0.26f, 0}}) {
    // The jump has to take effect at once, because Scrolled() is read before another frame runs.
    view.PageTo(from, true);
    // Converts the scroll distance to pixels. Dragging left scrolls right: from 0.333 to 0.40 the
    // pointer goes from 500 to about 380.
    player::Drag({500, 200}, {500 - (to - Scrolled()) * 3 * kWidth, 200});
    Wait(0.3f);
    EXPECT_EQ(view.page(), page) << to;
    EXPECT_EQ(dots.curIndex, page);
    EXPECT_NEAR(Scrolled(), static_cast<float>(page) / 3, 1e-4);
  }
}

TEST_F(PagesTest, DotsAndPagesFollowEachOther) {
  view.PageTo(1);
  Wait(0.5f);
  // Pages are placed by their centres: the fourth is at 3.5 * 600 = 2100.
  EXPECT_EQ(view.content->Child(3).LocalPosition().x, 3.5f * kWidth);
  EXPECT_THAT(DotAlphas(), ElementsAre(0.6f, 1, 0.6f, 0.6f));

  // The last dot lies on top of the others.
  player::Tap(dots.object().Child(3));
  player::Tap(dots.object().Child(3));
  view.PageTo(4);
  Wait(1);
  EXPECT_NEAR(Scrolled(), 1, 1e-4);
  // Neither the second tap on the current dot nor the page past the end may be announced.
  EXPECT_THAT(announced, ElementsAre(0, 1, 3));

  dots.NextTab();
  dots.NextTab();
  EXPECT_EQ(dots.curIndex, 4);
  // An index of 4 lies past the last dot, so none is lit.
  EXPECT_THAT(DotAlphas(), testing::Each(0.6f));

  // Rebuilds the view with two pages and shows the second; the dots must be rebuilt with it.
  view.InitPage(1, 2);
  EXPECT_EQ(view.content->ChildCount(), 2);
  EXPECT_THAT(DotAlphas(), ElementsAre(0.6f, 1));
}

TEST_F(PagesTest, AViewWithoutPagesCanBeDragged) {
  // With no pages there is nothing to snap to, so dragging and paging must neither fail nor
  // announce anything.
  view.cellTemplateFillCount = 0;
  Frames();
  player::Drag({500, 200}, {300, 200});
  view.PageTo(0);
  Wait(0.5f);
  EXPECT_THAT(announced, ElementsAre());
  EXPECT_EQ(view.page(), 0);
}

using SmallControlsTest = CanvasTest;

TEST_F(SmallControlsTest, AButtonGroupReportsByIndexOrByName) {
  Box(canvas, "first");
  Object& second = Box(canvas, "second", {{200, 0}, {100, 100}});
  auto& group = canvas.Add<UIButtonGroup>();
  std::vector<std::string> heard;
  group.OnButtonDown.Add(group, [&](const std::string& name) { heard.push_back(name); });
  group.OnButtonDownIndex.Add(group, [&](int index) { heard.push_back(std::to_string(index)); });
  // The group reports positions at first, counted from 0, so the second button is "1".
  player::Tap(second);
  group.mode = UIButtonGroup::Mode::Name;
  player::Tap(second);
  EXPECT_THAT(heard, ElementsAre("1", "second"));
}

TEST_F(SmallControlsTest, ADropListFoldsAndIgnoresClicksMeanwhile) {
  Object& panel = AddAt(canvas, {{0, 500}, {300, 600}});
  Button& button = Box(canvas, "button").Add<Button>();
  std::vector<bool> left;
  Make<UIDropList>([&](UIDropList& list) {
    list.contentArea = panel;
    list.m_Button = button;
    list.onChangeDisplay.Add(list, [&](bool wasShown) { left.push_back(wasShown); });
  });
  EXPECT_EQ(panel.Size().y, 128);
  // The first round unfolds the panel to its own height of 600, the second folds it to 128. The
  // second tap of each round comes during the movement; if it counted, the panel would turn back.
  for (const float height : {600, 128}) {
    player::Tap("button");
    player::Tap("button");
    Wait(0.5f);
    EXPECT_EQ(panel.Size(), Vec2(300, height));
  }
  // The event passes the state being left, and four taps yield two events.
  EXPECT_THAT(left, ElementsAre(false, true));
}

TEST_F(SmallControlsTest, ACounterStaysWithinItsLimits) {
  InputField& field = Box(canvas, "field", {{0, 200}, {400, 100}}).Add<InputField>();
  field.label = AddAt(field.object(), {{0, 0}, {400, 100}}).Add<Text>();
  std::vector<int> heard;
  Make<UIInputCounter>([&](UIInputCounter& counter) {
    counter.numberField = field;
    counter.buttonLeft = Box(canvas, "minus").Add<Button>();
    counter.buttonRight = Box(canvas, "plus", {{200, 0}, {100, 100}}).Add<Button>();
    counter.onCounterChange.Add(counter, [&](int value) { heard.push_back(value); });
  });
  player::Tap("minus");
  player::Tap("plus");
  player::Type(field.object(), "12345");
  player::Tap("plus");
  EXPECT_EQ(field.Value(), "9999");
  player::Type(field.object(), "fish");
  // Minus at 0 and plus at 9999 change nothing and stay silent. 12345 is cut to 9999, and text
  // that is no number counts as 0.
  EXPECT_THAT(heard, ElementsAre(1, 9999, 0));
}

}  // namespace
