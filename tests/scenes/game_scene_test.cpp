/*
 * Checks in the running scene where a message tip appears and that it goes, and that a notch of 90
 * lowers the object `set` by as much, against a first run without a notch.
 */
#include "engine/platform/device.h"
#include "game/game_test.h"
#include "ui/windows/msg_tip.h"

namespace {

using GameSceneTest = GameTest;
using testing::Contains;

TEST_F(GameSceneTest, AMessageTipRisesFromTheMiddleOfTheScreenAndGoes) {
  StartWithSave();
  TipManager::Instance().ShowMsg("鱼池已满");
  Wait(1.3);
  ASSERT_THAT(Texts(), Contains("鱼池已满"));
  EXPECT_EQ(Find("MessageTips").Child(0).Position(), Vec3(540, 1160, 0));
  Wait(1);
  EXPECT_THAT(Texts(), testing::Not(Contains("鱼池已满")));
}

TEST_F(GameSceneTest, TheTopBarKeepsBelowANotch) {
  StartWithSave();
  const float withoutNotch = Find("set").Position().y;
  Quit();
  Start();
  // Set before any waiting, so that the frames that follow see the notch.
  Device::Current().unsafeEdges.top = 90;
  Wait(2.6);
  EXPECT_NEAR(Find("set").Position().y, withoutNotch - 90, 0.1f);
}

}  // namespace
