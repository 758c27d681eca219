/*
 * Checks the small helpers that the game code shares: colours as hex text, sums that stop at the
 * limits of an int, child objects, the timer, components that stand still during a pause, and the
 * mark of where the player came from.
 */
#include "engine/core/error.h"
#include "framework/tools/capped.h"
#include "framework/tools/extensions.h"
#include "framework/tools/from_type.h"
#include "framework/tools/pausing_behaviour.h"
#include "framework/tools/timer.h"
#include "support/engine_test.h"

namespace {

using ToolsTest = EngineTest;

TEST_F(ToolsTest, ColoursGoToHexAndBack) {
  EXPECT_EQ(ColorExtend::FromHex(kClear, "B3542F"), Color::Hex(0xB3542F));
  // Lower case is read and upper case written, and digits after the eighth are ignored.
  EXPECT_EQ(ColorExtend::ToHex(ColorExtend::FromHex("00a1ff80ff")), "00A1FF80");
  EXPECT_THROW(ColorExtend::FromHex("#B3542F"), Error);
}

TEST(Capped, ASumStopsAtEitherEndOfAnInt) {
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(AddCapped(5, -7), -2);
  EXPECT_EQ(AddCapped(kMost - 1, 6'000), kMost);
  EXPECT_EQ(AddCapped(kLeast + 1, -2), kLeast);
  // The exact result is one more than an int can hold. Adding the negated value would not do, as
  // kLeast has no positive counterpart.
  EXPECT_EQ(SubtractCapped(0, kLeast), kMost);
}

TEST_F(ToolsTest, ChildrenAreSortedAndDestroyed) {
  Object& node = Object::Create("node");
  for (const char* name : {"b", "c", "a"}) node.AddChild(name);
  TranformExtend::SortChildrenByName(node, true);
  // Sorting with true is descending, so c comes first and a last.
  EXPECT_EQ(TranformExtend::GetFirstChild(node).name + TranformExtend::GetLastChild(node)->name,
            "ca");
  TranformExtend::DestroyChildren(node);
  // The children stay until the frame has run, so code in the same frame still counts them. The
  // immediate form below needs no frame.
  EXPECT_EQ(node.ChildCount(), 3);
  Frames();
  EXPECT_EQ(node.ChildCount(), 0);
  node.AddChild("d");
  TranformExtend::DestroyChildrenImmediate(node);
  EXPECT_EQ(TranformExtend::GetLastChild(node), nullptr);
}

TEST_F(ToolsTest, ATimerFinishesOnOneTickAndLoopsOnTheNext) {
  for (const bool loop : {false, true}) {
    DorvUtils::Timer timer(5, loop);
    // The 1 replaces the 5 given at construction. At 0.6 a tick the timer passes 1 on the second.
    // A looping timer spends the third on going back to 0, without keeping the 0.2 left over, and
    // so finishes again on the fifth, not the fourth.
    timer.StartTimer(1);
    std::vector<bool> finishes;
    for (int i = 0; i < 5; ++i) {
      timer.Tick(0.6f);
      finishes.push_back(timer.OnFinished);
    }
    EXPECT_THAT(finishes, testing::ElementsAre(false, true, false, false, loop));
  }

  DorvUtils::Timer timer;
  timer.StartTimer(4 * kFrame);
  Frames();
  // Without an argument, Tick adds the length of the last frame, a quarter of the four set. The
  // paused tick adds nothing.
  timer.Tick();
  timer.paused = true;
  timer.Tick();
  EXPECT_FLOAT_EQ(timer.progress(), 0.25f);
}

// Writes each call as one character, so a single string shows which calls came and in what order.
struct Walker : PausingBehaviour {
  void OnPauseEnter() override { steps += "("; }
  void OnPauseExit() override { steps += ")"; }
  void OnUpdate(float) override { steps += "u"; }
  void OnLateUpdate(float) override { steps += "l"; }
  std::string steps;
};

TEST_F(ToolsTest, APausedComponentStandsStillAndHearsOfBothEnds) {
  const Walker& early = Make<Walker>();
  Frames();
  PausingBehaviour::set_pause(true);
  // Made during the pause, it hears no beginning, only the end. OnPauseExit must therefore not
  // rely on an earlier OnPauseEnter.
  const Walker& late = Make<Walker>();
  Frames(2);
  PausingBehaviour::set_pause(false);
  Frames();
  EXPECT_EQ(early.steps, "ul()ul");
  EXPECT_EQ(late.steps, ")ul");
}

TEST_F(ToolsTest, TheOriginMarkLastsForOneRun) {
  FromType::FromTypeDirty(FromType::Task);
  EXPECT_TRUE(FromType::IsFrom("task"));
  Restart();
  EXPECT_FALSE(FromType::IsFrom("task"));
}

}  // namespace
