/*
 * Drives a pop-up window through opening and closing, and checks its pose, alpha, input and
 * lifetime at chosen moments. MakeWindow builds a fresh window with both auto flags off, so a test
 * decides when PopStart and PopEnd run, and Wait then moves time on. ExpectOpenAndAtRest is the
 * shared check that a window came back whole. Unless a test changes the fade-out flags, a finished
 * close destroys the window, which shows as its handle turning false.
 */
#include "ui/windows/ui_pop_animate.h"

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "support/engine_test.h"
#include "ui/windows/ui_base.h"
#include "ui/windows/ui_notice.h"

namespace {

using Kind = UIPopAnimate::ANIMATE_STATE;

// Lies off the origin, so content brought back to zero instead of to its own resting place fails
// the checks.
constexpr Vec3 kRest{10, 20, 0};
constexpr float kBackdropAlpha = 0.6f;

class UIPopAnimateTest : public EngineTest {
 protected:
  UIPopAnimateTest() { screen.Add<Canvas>(); }

  // A dialog that stays until it is closed, whose content is one large button.
  void MakeWindow(const std::function<void(UIPopAnimate&)>& setUp = [](UIPopAnimate&) {}) {
    window = screen.AddChild("window", [&](Object& made) {
      made.Stretch();
      pop = made.Add<UIPopAnimate>();
      pop->isAutoStartAnimate = pop->isAutoEndAnimate = false;
      pop->darkImage = made.Add<Image>();
      pop->darkImage->color.a = kBackdropAlpha;
      pop->content = made.AddChild("content");
      pop->content->anchoredPosition = kRest;
      pop->content->sizeDelta = {600, 600};
      pop->content->Add<Image>();
      pop->content->Add<Button>().onClick.Add(made, [this] { ++clicks; });
      // Runs last, so a test's settings override the defaults above while the window is still
      // being made.
      setUp(*pop);
    });
  }

  float Alpha() const { return window->Need<CanvasGroup>().alpha; }

  // Press and release fall in different frames, so the engine gets to process each of them.
  void Tap() {
    input::MovePointer(kCenter);
    input::Press();
    Frames();
    input::Release();
    Frames();
  }

  // The final tap proves that the button can be reached again, which alpha and pose alone would
  // not show. Clicks are reset first so that earlier taps don't count.
  void ExpectOpenAndAtRest() {
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsActive());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(pop->darkImage->color.a, kBackdropAlpha);
    EXPECT_EQ(pop->content->anchoredPosition, kRest);
    EXPECT_EQ(pop->content->localScale, Vec3(1));
    EXPECT_EQ(pop->content->localRotation, FromAngles(Vec3(0)));
    clicks = 0;
    Tap();
    EXPECT_EQ(clicks, 1);
  }

  static constexpr Vec2 kCenter{540, 960};
  Object& screen = Object::Create("screen");
  Handle<Object> window;
  Handle<UIPopAnimate> pop;
  int clicks = 0;
};

TEST_F(UIPopAnimateTest, ByItselfItPopsInThenOutAndIsDestroyed) {
  MakeWindow([](UIPopAnimate& made) {
    made.isAutoStartAnimate = made.isAutoEndAnimate = true;
    made.delayStartTime = 1;
  });
  // The delay holds alpha at 0 until 1 s. By 1.7 s the window is fully shown, by 2.55 s it has
  // faded out by itself but may still exist, and by 2.65 s it is gone.
  Wait(0.9f);
  EXPECT_EQ(Alpha(), 0);
  Wait(0.8f);
  EXPECT_EQ(Alpha(), 1);
  Wait(0.85f);
  EXPECT_EQ(Alpha(), 0);
  Wait(0.1f);
  EXPECT_FALSE(window);
}

TEST_F(UIPopAnimateTest, EachKindStartsAndEndsInItsPose) {
  const struct {
    Kind kind;
    float scale;
    // The offset from rest at the end of a close. A pop-in starts at the opposite offset, so
    // MOVE_UP goes from y 20 - 480 = -460 through 20 to 500.
    Vec3 angles, exit;
  } cases[] = {
      {Kind::FADE, 1, {}, {}},
      {Kind::SCALE, 0.75f, {}, {}},
      {Kind::SPREAD, 2.25f, {}, {}},
      {Kind::ROTATE_X, 1, {-90, 0, 0}, {}},
      {Kind::ROTATE_Y, 1, {0, -90, 0}, {}},
      {Kind::ROTATE_Z, 1, {0, 0, -90}, {}},
      {Kind::MOVE_UP, 1, {}, {0, 480, 0}},
      {Kind::MOVE_DOWN, 1, {}, {0, -480, 0}},
      {Kind::MOVE_RIGHT, 1, {}, {270, 0, 0}},
      {Kind::MOVE_LEFT, 1, {}, {-270, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    MakeWindow([&](UIPopAnimate& made) {
      made.animatePopIn = made.animatePopOut = c.kind;
      made.easeValuePopIn = made.easeValuePopOut = 0.25f;
      // The window is hidden rather than destroyed, so its final pose can still be read.
      made.isFadeOutDisable = true;
    });
    const auto expectPose = [&](Vec3 position) {
      EXPECT_EQ(pop->content->localScale, Vec3(c.scale));
      EXPECT_EQ(pop->content->localRotation, FromAngles(c.angles));
      EXPECT_EQ(pop->content->anchoredPosition, position);
    };
    pop->PopStart();
    // No time passes after PopStart, so the starting pose must be set within the call itself.
    expectPose(kRest - c.exit);
    Wait(0.6f);
    ExpectOpenAndAtRest();
    pop->PopEnd();
    Wait(0.6f);
    expectPose(kRest + c.exit);
  }
}

TEST_F(UIPopAnimateTest, KeepsItsActionsUntilTheyAreReplacedOrCleared) {
  MakeWindow([](UIPopAnimate& made) { made.isFadeOutDisable = true; });
  std::string story;
  const auto cycle = [&](const Action& open, const Action& close) {
    // Each close leaves the window hidden, so it has to be shown before the next opening.
    window->SetActive(true);
    open();
    Wait(0.6f);
    close();
    Wait(0.6f);
  };
  cycle([&] { pop->PopStart([&] { story += "in "; }); },
        [&] { pop->PopEnd([&] { story += window->IsActive() ? "shown " : "hidden "; }); });
  cycle([&] { pop->PopStart(); }, [&] { pop->PopEnd(); });
  cycle([&] { pop->PopStart(); }, [&] { pop->PopEnd(nullptr); });
  // The second cycle passes no actions and repeats the stored ones. The third still runs the
  // stored opening action, but nullptr has cleared the closing one.
  EXPECT_EQ(story, "in hidden in hidden in ");
}

TEST_F(UIPopAnimateTest, OpeningAgainWinsAtEveryMomentOfClosing) {
  for (const bool hides : {false, true}) {
    // The moments run from the very start of the close to just before its end, and the pop-in is
    // itself cut short at 0.1 s.
    for (const float moment : {0.0f, 0.2f, 0.45f, 0.55f}) {
      SCOPED_TRACE(testing::Message() << hides << " at " << moment);
      MakeWindow([&](UIPopAnimate& made) {
        made.isFadeOutDisable = hides;
        made.animatePopIn = Kind::MOVE_UP;
        made.animatePopOut = hides ? Kind::MOVE_LEFT : Kind::SCALE;
      });
      pop->PopStart();
      Wait(0.1f);
      pop->PopEnd([this] { window->SetActive(false); });
      Wait(moment);
      window->SetActive(true);
      pop->PopStart();
      // Long enough for anything left over from the close to hide, move or destroy the reopened
      // window.
      Wait(2);
      ExpectOpenAndAtRest();
      window->DestroyNow();
    }
  }
}

TEST_F(UIPopAnimateTest, AnEndActionMayOpenTheWindowAgain) {
  MakeWindow();
  // The action reopens the window while the close is finishing, and the destruction that normally
  // follows must then not happen.
  pop->PopEnd([this] { pop->PopStart(); });
  Wait(2);
  ExpectOpenAndAtRest();
}

TEST_F(UIPopAnimateTest, ClosingDuringThePopInEndsClosedAndActsOnce) {
  MakeWindow();
  int ends = 0;
  pop->PopStart([] { FAIL() << "the pop-in was cut short"; });
  Wait(0.1f);
  pop->PopEnd([&] { ++ends; });
  Wait(0.3f);
  // A second PopEnd must not restart the close. The check comes 0.65 s after the first call but
  // only 0.35 s after this one, too soon for a restarted close to finish.
  pop->PopEnd();
  Wait(0.35f);
  EXPECT_FALSE(window);
  EXPECT_EQ(ends, 1);
}

TEST_F(UIPopAnimateTest, SwallowsTouchesWhileClosingAndLetsThemThroughOnceUnseen) {
  MakeWindow([](UIPopAnimate& made) { made.isFadeOutDestroy = false; });
  pop->PopStart();
  Wait(0.6f);
  pop->PopEnd([] { FAIL() << "a window left in place runs no end action"; });
  Tap();
  EXPECT_EQ(clicks, 0);
  // Something still catches the touch during the close, so it reaches neither the button nor
  // whatever lies behind the window.
  EXPECT_NE(input::HitTest(kCenter), nullptr);
  Wait(0.6f);
  EXPECT_TRUE(window->IsActive());
  EXPECT_EQ(input::HitTest(kCenter), nullptr);
}

TEST_F(UIPopAnimateTest, ANoticeRunsItsActionOnlyForOkAndMayShowTheNext) {
  MakeWindow();
  UINotice& notice = window->Add<UINotice>();
  notice.pop = pop;
  notice.NoticeTex = window->AddChild("text").Add<Text>();
  // The OK action reuses the same window for the next notice, so closing the first must not take
  // the second down with it.
  notice.Init("first", [&] { notice.Init("second", [] { FAIL() << "closed without OK"; }); });
  notice.ClickOkBtn();
  Wait(1);
  ExpectOpenAndAtRest();
  EXPECT_EQ(notice.NoticeTex->text, "second");
  notice.Close();
  Wait(1);
  EXPECT_FALSE(window);
}

TEST_F(UIPopAnimateTest, TheWindowBaseRefreshesAndPops) {
  struct Page : UIBase {
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
  };
  MakeWindow();
  Page& page = window->Add<Page>();
  page.Init();
  EXPECT_EQ(page.refreshes, 1);
  // Init has already begun the pop-in, so the window is still transparent at this point.
  EXPECT_EQ(Alpha(), 0);
  page.Close();
  Wait(1);
  EXPECT_FALSE(window);
}

}  // namespace
