/*
 * Drives an Animator through frames of chosen length and checks the order of states, cues and
 * loops. AddState gives every state a track that moves x from 0 to 100, so the position shows how
 * far a state has run. Entries, exits and cues are written to one string, notes, as "+name",
 * "-name" and the cue's own text. Tests set up the states first and then run frames.
 */
#include "engine/motion/animator.h"

#include "engine/core/error.h"
#include "support/engine_test.h"

namespace {

class AnimatorTest : public EngineTest {
 protected:
  // Holds a reference to the fixture's string, so the witnesses of all states write into one
  // sequence.
  struct Witness : StateBehaviour {
    explicit Witness(std::string& notes) : notes(notes) {}
    void OnStateEnter(Animator& animator) override { notes += "+" + animator.StateName(); }
    void OnStateExit(Animator& animator) override { notes += "-" + animator.StateName(); }
    std::string& notes;
  };

  // Slides the object from 0 to 100.
  AnimationState& AddState(std::string name, float duration) {
    AnimationTrack slide{animator.object(), AnimationTrack::Property::kX};
    slide.keys = {{0, 0}, {duration, 100, Ease::Linear}};
    animator.states.push_back({.name = name, .duration = duration, .tracks = {slide}});
    animator.states.back().behaviours.push_back(std::make_shared<Witness>(notes));
    // The reference points into animator.states, and a later push_back may move the elements of a
    // container such as a vector. Each test finishes with one state before it adds the next.
    return animator.states.back();
  }
  void AddCue(AnimationState& state, float time, Action action) {
    state.cues.push_back({time});
    state.cues.back().event.Add(animator, std::move(action));
  }
  Action Note(std::string note) {
    return [this, note] { notes += note; };
  }
  float X() const { return animator.object().anchoredPosition.x; }

  Animator& animator = Make<Animator>();
  std::string notes;
};

TEST_F(AnimatorTest, ALongFramePassesEveryCueStateAndLoopInOrder) {
  AnimationState& intro = AddState("intro", 0.1f);
  intro.transitions = {{"idle"}};
  // Added in the wrong order on purpose of the check: cues run by their time, and one at the very
  // end of a state still runs.
  AddCue(intro, 0.1f, Note("2"));
  AddCue(intro, 0, Note("1"));
  AnimationState& idle = AddState("idle", 0.1f);
  idle.loops = true;
  AddCue(idle, 0.02f, Note("3"));

  // Intro takes 0.1 s and leaves 0.225 s, which is 2.25 passes of idle. Its cue is passed at 0.02,
  // 0.12 and 0.22 s, and x ends a quarter of the way, at 25.
  app->Frame(0.325f);
  EXPECT_EQ(notes, "+intro12-intro+idle333");
  EXPECT_NEAR(animator.NormalizedTime(), 2.25, 1e-3);
  EXPECT_NEAR(X(), 25, 0.01);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndABoolIsNot) {
  AddState("a", 1).transitions = {{"b", "go"}};
  AddState("b", 1).transitions = {{"a", "back"}};
  animator.SetTrigger("go");
  animator.SetBool("back", true);
  // The trigger carries a to b once and the bool carries b back. If the trigger were still set,
  // the states would go on changing for all five frames.
  Frames(5);
  EXPECT_EQ(notes, "+a-a+b-b+a");
  EXPECT_TRUE(animator.GetBool("back"));
  EXPECT_THROW(animator.Play("c"), Error);
  EXPECT_EQ(animator.StateName(), "a");
}

TEST_F(AnimatorTest, PlaysFromAnyPointAtItsSpeedAndHoldsTheEnd) {
  AddCue(AddState("fill", 2), 0.5f, Note("skipped"));
  animator.speed = 0.5f;
  // The start is a share of the duration: 0.5 of 2 s is 1 s, already past the cue at 0.5 s, which
  // is not made up for.
  animator.Play("fill", 0.5f);
  // At half speed one second adds 0.5 s, so x is 1.5 / 2 of the way. Three more bring the state to
  // 3 s, or 1.5 durations, with x held at 100.
  Wait(1);
  EXPECT_NEAR(X(), 75, 0.01);
  Wait(3);
  EXPECT_EQ(X(), 100);
  EXPECT_NEAR(animator.NormalizedTime(), 1.5, 1e-3);
  animator.object().SetActive(false);
  animator.object().SetActive(true);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "+fill+fill");
}

TEST_F(AnimatorTest, ACueMayChangeTheStateOrDestroyTheObjectAndEmptyStatesDoNotHang) {
  AnimationState& first = AddState("a", 1);
  AddCue(first, 0.1f, [&] { animator.Play("b"); });
  // The frame of 0.3 s reaches past this cue as well, but the state has been left by then.
  AddCue(first, 0.2f, Note("left behind"));
  AnimationState& second = AddState("b", 0);
  second.loops = true;
  int passes = 0;
  // A loop of no length could repeat for ever within one frame, so the passes of a frame must come
  // to an end. Destroying the object at pass 500 has to stop them at once.
  AddCue(second, 0, [&] {
    if (++passes == 500) animator.object().DestroyNow();
  });
  for (int i = 0; i < 4; ++i) app->Frame(0.3f);
  EXPECT_EQ(notes, "+a-a+b");
  EXPECT_EQ(passes, 500);
}

}  // namespace
