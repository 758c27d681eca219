/*
 * Checks that a window lives only as long as a component describes it in OnUpdate, by clicking its
 * button, dragging it and then disabling the component. Touches are given from the top of the
 * screen and flipped for the input calls.
 */
#include "engine/widgets/immediate_window.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "support/engine_test.h"

namespace {

struct Describer : Component {
  void OnUpdate() override {
    ImmediateWindow& window = ImmediateWindow::Show("title", {{100, 100}, {400, 300}});
    window.DragBy({{0, 0}, {400, 80}});
    if (window.Button("button", {{0, 200}, {400, 100}})) ++clicks;
  }

  int clicks = 0;
};

class ImmediateWindowTest : public EngineTest {
 protected:
  static Vec2 FromTop(Vec2 point) { return {point.x, ScreenSize().y - point.y}; }

  void Touch(Vec2 from, Vec2 to) {
    input::MovePointer(FromTop(from));
    input::Press();
    Frames();
    input::MovePointer(FromTop(to));
    Frames();
    input::Release();
    Frames(2);
  }
};

TEST_F(ImmediateWindowTest, IsClickedDraggedByItsHandleAndGoneWhenNoLongerDescribed) {
  Describer& describer = Make<Describer>();
  const int objectsBefore = app->CountLive().objects;
  Frames();
  Touch({300, 350}, {300, 350});
  EXPECT_EQ(describer.clicks, 1);

  // A drag from 150 down the window misses its 80 high handle and moves nothing. The next starts
  // 50 down and shifts the window by 500, so its button then spans 800 to 900.
  Touch({300, 250}, {300, 1250});
  Touch({300, 150}, {300, 650});
  EXPECT_EQ(input::HitTest(FromTop({300, 350})), nullptr);
  Touch({300, 850}, {300, 850});
  EXPECT_EQ(describer.clicks, 2);

  describer.SetEnabled(false);
  Frames();
  EXPECT_EQ(app->CountLive().objects, objectsBefore);
}

}  // namespace
