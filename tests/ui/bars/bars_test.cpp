/*
 * Sets values on the bars and checks the fill, colour and place that follow, often after one long
 * frame whose result can be worked out by hand. The pictures belong to the fixture or to the test,
 * and are handed to the bar under test.
 */
#include "ui/bars/bars.h"

#include "engine/widgets/slider.h"
#include "support/canvas_test.h"
#include "support/nearness.h"
#include "ui/index/ui_switch_child.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

class BarsTest : public CanvasTest {
 protected:
  // The base class has already launched the application when these are made, which Make needs.
  Image &back = Make<Image>(), &lower = Make<Image>(), &upper = Make<Image>();
};

TEST_F(BarsTest, AnAmountBarClampsAndGrows) {
  const auto cells = [](UISwitchChild& row) {
    row.mode = UISwitchChild::MODE::DISPLAY_COUNT;
    for (int i = 0; i < 10; ++i) row.object().AddChild("cell");
  };
  auto& bar = Make<UIAmountBar>();
  bar.amountSwitchChild = Make<UISwitchChild>(cells);
  bar.indexSwitchChild = Make<UISwitchChild>(cells);
  bar.set_maxCount(4);
  bar.set_curCount(7);
  // A count of 7 is cut to the maximum of 4. Below, -1 is raised to 0, and a maximum of 15 fills
  // no more than the ten cells that exist.
  EXPECT_EQ(bar.indexSwitchChild->index(), 4);
  bar.set_maxCount(15);
  bar.set_curCount(-1);
  EXPECT_EQ(bar.amountSwitchChild->index(), 10);
  EXPECT_EQ(bar.object().Size().x, 500);
  EXPECT_EQ(bar.curCount(), 0);
}

TEST_F(BarsTest, ALerpBarTrailsALossAndLeadsAGain) {
  auto& bar = Make<UIAmountLerpBar>([&](UIAmountLerpBar& made) {
    made.mColorBar1 = lower;
    made.mColorBar2 = upper;
    made.damageColor = kRed;
    made.healColor = kGreen;
  });
  bar.progress = 0;
  app->Frame(0.25f);
  // On a loss the upper bar drops at once, and the lower one covers half the way from 1 to 0.
  EXPECT_EQ(std::tuple(lower.fillAmount, upper.fillAmount, lower.color), std::tuple(0.5f, 0, kRed));
  bar.progress = 1;
  app->Frame(0.25f);
  // On a gain the lower bar jumps ahead. The upper one arrives at 0.75, halfway from the 0.5 where
  // the last trail stood to 1, and not halfway from the 0 it showed.
  EXPECT_EQ(std::tuple(lower.fillAmount, upper.fillAmount, lower.color),
            std::tuple(1, 0.75f, kGreen));
}

TEST_F(BarsTest, AProgressBarCatchesUpAndBlinksOnlyInDanger) {
  auto& bar = Make<UIProgressAmount>();
  bar.imageBg = back;
  bar.imageBottom = lower;
  bar.colorDanger = bar.colorReduce = kRed;
  bar.progress = 1;
  Frames();
  // The limit itself counts as danger, so the background must turn red here.
  bar.progress = bar.dangerRange;
  app->Frame(0.25f);
  EXPECT_FLOAT_EQ(lower.fillAmount, 0.6f);
  EXPECT_EQ(lower.color, kRed);
  EXPECT_EQ(back.color, kRed);
  app->Frame(0.125f);
  // Half of the green is back, so the blink is midway between red and the normal colour.
  EXPECT_FLOAT_EQ(back.color.g, 0.5f);

  bar.progress = 0.21f;
  app->Frame(0.25f);  // A long frame goes the whole way back, and no further.
  EXPECT_EQ(back.color, bar.colorBg);
  Wait(3);
  EXPECT_EQ(lower.fillAmount, 0.21f);
  EXPECT_NEAR(back.color.g, 1, 1e-3);
}

TEST_F(BarsTest, AnAnimatedBarCutsAndScrollsItsTexture) {
  auto& image = Make<RawImage>();
  image.uvRect.size.x = 4;
  auto& bar = Make<UIAnimateBar>([&](UIAnimateBar& made) {
    made.m_barUI = image;
    made.m_speed = 0.25f;
    made.m_fillAmount = 0.5f;
  });
  EXPECT_EQ(image.object().localScale, Vec3(0.5f, 1, 1));
  bar.set_FillAmount(7);
  Frames(2);
  // Two frames shift the texture by 2 × 0.25 = 0.5, so the speed counts per frame and not per
  // second. A fill of 7 must not widen the rectangle beyond its 4.
  EXPECT_EQ(image.uvRect, (Rect{{-0.5f, 0}, {4, 1}}));
}

TEST_F(BarsTest, APinFollowsASliderInEveryDirection) {
  using enum Slider::Direction;
  auto& slider = Box(canvas, "slider", {{100, 100}, {400, 400}}).Add<Slider>();
  auto& pin = Make<UISliderPin>();
  pin.slider = slider;
  // The slider spans 100 to 500 both ways, so the tap at (200, 400) is at 0.25 across and 0.75 up.
  // The reversed directions give 1 less that. The pin moves along the slider's axis and keeps 0 on
  // the other.
  for (const auto& [direction, value, x, y] : {std::tuple{kLeftToRight, 0.25f, 200, 0},
                                               {kRightToLeft, 0.75f, 200, 0},
                                               {kBottomToTop, 0.75f, 0, 400},
                                               {kTopToBottom, 0.25f, 0, 400}}) {
    slider.direction = direction;
    pin.object().SetPosition(Vec3(0));
    Frames();
    player::Tap(Vec2(200, 400));
    EXPECT_FLOAT_EQ(slider.Value(), value);
    EXPECT_THAT(pin.object().Position(), IsAt(x, y, 0));
  }
}

}  // namespace
