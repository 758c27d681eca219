/*
 * Checks the state machine, the animator state behaviours and the timers by recording what they
 * announce and when. Listener turns state messages into a string of letters, so one comparison
 * covers both the set of messages and their order. The timer tests count frames or watch a handle
 * to see when events fire and when objects go away.
 */
#include <numeric>

#include "support/engine_test.h"
#include "ui/behaviours/bhv_fsm.h"
#include "ui/behaviours/state_behaviours.h"
#include "ui/behaviours/timers.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Upper case stands for enter, lower case for exit and a dot for an update of the run state.
// Updates of idle are not accepted, so they leave no mark.
struct Listener : Component {
  Listener() {
    Accept("OnIdleEnter", &Listener::Hear<'I'>);
    Accept("OnIdleExit", &Listener::Hear<'i'>);
    Accept("OnRunEnter", &Listener::Hear<'R'>);
    Accept("OnRunUpdate", &Listener::Hear<'.'>);
    Accept("OnRunExit", &Listener::Hear<'r'>);
  }
  // The letter is a template argument so that each message gets its own handler without
  // parameters.
  template <char kLetter>
  void Hear() {
    heard += kLetter;
  }
  std::string heard;
};

using StateTest = EngineTest;

TEST_F(StateTest, TheMachineAnnouncesItsStatesAndDropsOutOnAnUnknownOne) {
  Listener& listener = Make<Listener>();
  BhvFSM& fsm = listener.object().Add<BhvFSM>();
  fsm.debug = true;
  // The second "idle" is refused with a log line. The first state becomes current without an enter
  // message, which is why the record starts with "i".
  fsm.AddStates({"idle", "run", "idle"});
  EXPECT_TRUE(fsm.CompareState("idle"));
  fsm.ChangeState("run");
  EXPECT_EQ(fsm.preState(), "idle");
  Frames(2);
  fsm.paused = true;
  Frames(2);
  // Duration counts the two running frames and not the two paused ones.
  EXPECT_FLOAT_EQ(fsm.duration, 2 * kFrame);
  fsm.paused = false;
  // Resetting leaves and re-enters the same state, adding "rR".
  fsm.ResetState();
  // An unknown state still exits the old one, then leaves the machine with no state and no
  // updates.
  fsm.ChangeState("fly");
  Frames(2);
  EXPECT_EQ(fsm.currentState(), "");
  fsm.ChangeState("idle");
  fsm.RemoveAllState();
  EXPECT_FALSE(fsm.GetState("idle"));
  EXPECT_EQ(listener.heard, "iR..rRrIi");
  EXPECT_THAT(logged, ElementsAre("FSM:Had added idle", "idle > run", "run > run",
                                  "FSM:STATE fly NOT IN LIST", " > idle"));
}

TEST_F(StateTest, AnAnimatorsStatesPassMessagesUpClearTriggersAndDrawValues) {
  const auto pass = std::make_shared<FSMMessagePass>();
  pass->StateName = "run";
  // Enter is not set here, yet "R" is expected, so it is on by default. The listener sits on the
  // parent, so the messages must travel up from the animator's object.
  pass->update = pass->exit = true;
  const auto clear = std::make_shared<FSMClearSignals>();
  clear->ClearExit = {"stale"};
  const auto draw = std::make_shared<FSMRandomValue>();
  draw->floatKey = "mood";
  draw->minValue = 5;
  draw->maxValue = 6;

  Listener& listener = Make<Listener>();
  Animator& animator = listener.object().AddChild("animated").Add<Animator>();
  animator.states.push_back({.name = "run", .behaviours = {pass, clear}});
  animator.states.push_back({.name = "rest", .loops = true, .behaviours = {draw}});
  animator.SetTrigger("stale");
  Frames(2);
  animator.Play("rest");
  EXPECT_EQ(listener.heard, "R..r");
  EXPECT_FALSE(animator.GetBool("stale"));

  // The value is drawn between 0.9 and 1.2 seconds into the state, not on entry, and must be
  // unchanged at 1.9.
  Wait(0.9f);
  EXPECT_EQ(animator.GetFloat("mood"), 0);
  Wait(0.3f);
  const float mood = animator.GetFloat("mood");
  EXPECT_NEAR(mood, 5.5, 0.5);
  Wait(0.7f);
  EXPECT_EQ(animator.GetFloat("mood"), mood);

  // A name that differs from the played state must give exactly one error.
  pass->StateName = "swim";
  animator.Play("run");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("swim")));
}

using TimerTest = EngineTest;

TEST_F(TimerTest, RaisesItsEventEachPeriodUpToItsLimitAndOnceAfterADelay) {
  BhvTimer& timer = Make<BhvTimer>([](BhvTimer& t) { t.targetLoop = 3; });
  std::vector<int> quarters;
  int now = 0;
  timer.OnTimeEvents.Add(timer, [&] { quarters.push_back(now); });
  // One step is a quarter of a second. The counter goes up before the frame runs, so a callback
  // records the frame it fires in.
  const auto runUntil = [&](int end) {
    while (now < end) ++now, app->Frame(0.25f);
  };
  runUntil(2);
  EXPECT_EQ(timer.GetProgress(), 0.25f);
  runUntil(40);
  timer.DelayStartTimer(1, 0.5f);
  runUntil(60);
  // A period of 2 seconds is 8 steps, and the limit of 3 ends the series at 24. The delayed start
  // at 40 fires once, 1 + 0.5 seconds or 6 steps later.
  EXPECT_THAT(quarters, ElementsAre(8, 16, 24, 46));

  quarters.clear();
  timer.StartTimer(2, 0, 1);
  runUntil(260);
  EXPECT_EQ(quarters.front(), 68);
  // The first element stays an absolute time after this, so the search for extremes skips it. The
  // gaps must lie within 2 ± 1 seconds, that is 4 to 12 steps, and fall on both sides of 8.
  std::adjacent_difference(quarters.begin(), quarters.end(), quarters.begin());
  const auto [shortest, longest] = std::minmax_element(quarters.begin() + 1, quarters.end());
  EXPECT_THAT(*shortest, testing::AllOf(testing::Ge(4), testing::Lt(8)));
  EXPECT_THAT(*longest, testing::AllOf(testing::Gt(8), testing::Le(12)));
}

TEST_F(TimerTest, ALifeEndsWithItsEventAndAHiddenObjectLivesAgain) {
  // A handle, because the object is destroyed during the test and the handle then turns false.
  const Handle<BhvLifeTime> life = Make<BhvLifeTime>();
  life->destoryMode = BhvLifeTime::DestoryMode::Hide;
  int endsWhileActive = 0;
  // Adds 1 only if the object is still active, so the final 2 proves that the event comes before
  // both hiding and destroying.
  life->onLifeTimeEnd.Add(*life, [&] { endsWhileActive += life->object().IsActive(); });
  Wait(1);
  EXPECT_TRUE(life->object().IsActive());
  Wait(0.1f);
  EXPECT_FALSE(life->object().IsActive());

  life->destoryMode = BhvLifeTime::DestoryMode::Destory;
  life->object().SetActive(true);
  Wait(1);
  EXPECT_TRUE(life);
  Wait(0.1f);
  EXPECT_FALSE(life);
  EXPECT_EQ(endsWhileActive, 2);
}

}  // namespace
