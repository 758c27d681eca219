// What the whole game asks of the renderer.
#include "driver/late_game.h"
#include "driver/play_test.h"
#include "engine/draw/draw_list.h"

namespace {

using DrawingTest = PlayTest;

TEST_F(DrawingTest, TheMainScreenOfALateGameTakesFewDrawCalls) {
  StartLateGame(*this);
  ASSERT_THAT(Windows(), testing::UnorderedElementsAre("UIGameMain", "UITips"));
  DrawList list;
  // Through a whole lap, with its leaps and its pay.
  for (int second = 0; second < 12; ++second) {
    Wait(1);
    list.Build({540, 960});
    EXPECT_GT(list.DrawCalls(), 0);
    EXPECT_LE(list.DrawCalls(), 40) << "at second " << second;
  }
}

}  // namespace
