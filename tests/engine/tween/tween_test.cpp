/*
 * Moves objects by tweens and sequences under a test clock and checks values, callback order and
 * lifetimes. Frames steps through ordinary frames, Wait lets a span of time pass, and app->Frame
 * takes one step of a chosen length, which shows whether events inside a long frame still happen
 * at their own times. Callbacks made by Note append to a shared list, so one comparison covers
 * both what ran and in which order.
 */
#include "engine/tween/tween.h"

#include <glm/geometric.hpp>

#include "engine/core/error.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  // Linear, so that the tests can work out positions in their heads.
  Tween Slide(float x, float seconds) {
    return tween::LocalMoveX(object, x, seconds).With(Ease::Linear);
  }
  float X() const { return object.LocalPosition().x; }
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  Object& object = Object::Create("object");
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveIsUnbrokenFromZeroToOneAndOutMirrorsIn) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Eased(ease, 0), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
    for (float t = 0; t < 1; t += 0.001f) {
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05) << i << " at " << t;
    }
    // Relies on the order of the enum: after the first, curves come in threes, with the In curve
    // at 1, 4, 7 and so on and its Out curve right behind. A new curve has to keep to this
    // pattern.
    if (i % 3 != 1) continue;
    EXPECT_LT(Eased(ease, 0.3f), 0.3f) << i;
    EXPECT_NEAR(Eased(ease, 0.3f), 1 - Eased(static_cast<Ease>(i + 1), 0.7f), 1e-3) << i;
  }
}

TEST_F(TweenTest, EndsInTheRightFrameOnItsExactValue) {
  object.SetLocalPosition({1234.567f, 0, 0});
  const Tween move = tween::LocalMove(object, {0.1f, 0.7f, 0}, 0.25f).OnComplete(Note("done"));
  tween::Scale(object, 0.3f, 0.25f).With(Ease::OutElastic);
  // A quarter of a second is 15 frames of 1/60, so after 14 both tweens must still be alive.
  Frames(14);
  EXPECT_TRUE(move.IsPlaying());
  EXPECT_EQ(app->CountLive().tweens, 2);
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_EQ(object.LocalPosition(), Vec3(0.1f, 0.7f, 0));
  EXPECT_EQ(object.localScale, Vec3(0.3f));
  EXPECT_EQ(app->CountLive().tweens, 0);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndLoopsWithoutIt) {
  Slide(200, 1).Delay(0.5f).Loops(2, Loop::kBackAndForth).OnComplete(Note("done"));
  Wait(0.25f);
  // Moved during the delay, so the tween has to start from 100 and not from the 0 it was made at.
  object.SetLocalPosition({100, 0, 0});
  object.SetActive(false);
  Wait(1.5f);
  // At 1.75 s, less the 0.5 s delay, the second loop is a quarter of its way back from 200 to 100,
  // which is 175. A delay repeated for the second loop would give another place. The object is
  // inactive all this while.
  EXPECT_NEAR(X(), 175, 0.01);
  Wait(0.75f);
  EXPECT_EQ(X(), 100);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, OneLongFrameRunsEveryCallbackInOrderAndAtItsOwnMoment) {
  float seen = 0, other = 0;
  tween::Value(object, other, 1, 0.28f).OnComplete(Note("0.28"));
  Sequence inner = Sequence(object).InsertCallback(0.02f, Note("0.12"));
  // The second slide is appended at 0.1 and moves from 0.2 to 0.3 because of its delay. The joined
  // sequence starts with it at 0.1, which puts its callback at 0.12. At 0.25 the slide is halfway
  // from 100 to 300, so seen is 200.
  Sequence(object)
      .Append(Slide(100, 0.1f).OnComplete(Note("0.1")))
      .Append(Slide(300, 0.1f).Delay(0.1f))
      .Join(inner)
      .InsertCallback(0.25f, [&] { seen = X(); })
      .AppendCallback(Note("0.3"))
      .OnComplete(Note("end"));
  tween::Value(object, other, 1, 0.11f).OnComplete(Note("0.11"));
  // A single frame covers all of it, so the order of the notes must come from their times and not
  // from the order in which the tweens were made.
  app->Frame(1.0f / 3);
  EXPECT_THAT(notes, ElementsAre("0.1", "0.11", "0.12", "0.28", "0.3", "end"));
  EXPECT_NEAR(seen, 200, 0.01);
  EXPECT_EQ(X(), 300);
}

TEST_F(TweenTest, SequencesLoop) {
  for (const auto& [kind, x, cues] :
       {std::tuple{Loop::kRestart, 0, 2}, {Loop::kBackAndForth, 20, 1}}) {
    notes.clear();
    object.SetLocalPosition(Vec3(0));
    Sequence sequence(object);
    sequence.AppendCallback(Note("cue")).AppendInterval(1).Append(Slide(10, 1));
    sequence.Append(Slide(30, 1)).Loops(kForever, kind);
    // One pass takes 3 s. After 3.5 s a restart is half a second into the interval, at 0, and has
    // given its cue twice; back and forth is halfway from 30 to 10, at 20, with one cue. After 7.5
    // s both are 1.5 s into a forward pass, at 5.
    Wait(3.5f);
    EXPECT_NEAR(X(), x, 0.01);
    EXPECT_EQ(std::ssize(notes), cues);
    Wait(4);
    EXPECT_NEAR(X(), 5, 0.01);
    sequence.Complete();
    EXPECT_EQ(X(), 30);
    EXPECT_FALSE(sequence.IsPlaying());
  }
}

TEST_F(TweenTest, NothingOfZeroLengthHangs) {
  Slide(5, 0).Loops(kForever);
  Sequence(object).AppendCallback(Note("cue")).Loops(kForever);
  tween::Path(Object::Create("still"), {.isClosed = true}, 1);
  // Makes its successor on completion, so a zero-length tween that was finished as soon as it was
  // made would recurse without end.
  Action again = [&] { tween::Scale(object, 2, -1).OnComplete(again); };
  again();
  Frames(3);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(object.localScale, Vec3(2));
  EXPECT_THAT(notes, ElementsAre("cue"));
}

TEST_F(TweenTest, CallbacksMayKillCompleteMakeAndDestroy) {
  Object& victim = Object::Create("victim");
  Sequence doomed(victim);
  // Its owner is destroyed from inside its own callback at 0.1 s, so the rest of the sequence must
  // not run, nor may the tween whose target is gone complete.
  doomed.Append(Slide(1, 0.1f))
      .AppendCallback([&] { victim.DestroyNow(); })
      .AppendCallback(Note("after its owner"));
  tween::Scale(victim, 2, 0.2f).OnComplete(Note("after its target"));

  Object& id = Object::Create("id");
  tween::Scale(object, 2, 0.2f).Id(id).OnComplete(Note("after its kill"));
  Sequence hasty(object);
  hasty.AppendCallback([&] {
    tween::Kill(id);
    // Makes many tweens while the running ones are being updated, so that a list growing under the
    // update would show.
    for (int i = 0; i < 100; ++i) Slide(7, 0);
    hasty.Complete();
  });
  // Complete, called in the first callback, skips the 9 s and runs this callback, which calls
  // Complete once more. The note must still come just once.
  hasty.AppendInterval(9).AppendCallback([&] { hasty.Complete(); }).OnComplete(Note("hasty"));
  tween::MoveY(object, 4, 0.3f).OnComplete(Note("survivor"));
  Tween eager = tween::Scale(object, 3, 9).OnComplete(Note("eager"));
  eager.OnUpdate([&] { eager.Complete(); });

  app->Frame(1.0f / 3);
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("hasty", "survivor", "eager"));
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(object.localScale, Vec3(3));
  EXPECT_EQ(app->CountLive().tweens, 0);
}

TEST_F(TweenTest, KillingAMemberDoesNotHurryItsSequence) {
  Tween member = Slide(1, 0.2f);
  // The sequence lasts until 1 s because of this callback. Its member is killed at 0.1 s, and the
  // frame ends at 0.3 s, well before the callback is due.
  Sequence(object).Append(member).InsertCallback(1, Note("too early"));
  Sequence(object).InsertCallback(0.1f, [&] { member.Kill(); });
  app->Frame(0.3f);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, PunchesAndShakesSwingOutAndEndWhereTheyBegan) {
  object.SetLocalPosition({3, 4, 0});
  tween::PunchScale(object, Vec3(0.5f), 1, 4);
  tween::PunchRotation(object, {0, 0, 30}, 1, 4);
  tween::Shake(object, {10, 10, 0}, 1, 4);
  Wait(0.2f);
  EXPECT_NEAR(object.localScale.x, 1.5, 1e-3);
  EXPECT_NEAR(object.Angles().z, 30, 1e-2);
  // The shake's direction is left open, so the distance from the start is checked and not the
  // place.
  EXPECT_NEAR(glm::distance(object.Position(), {3, 4, 0}), 10, 1e-2);
  Wait(0.2f);
  EXPECT_LT(object.localScale.x, 1);
  Wait(0.6f);
  EXPECT_EQ(object.localScale, Vec3(1));
  EXPECT_EQ(object.Angles(), Vec3(0));
  EXPECT_EQ(object.Position(), Vec3(3, 4, 0));
}

TEST_F(TweenTest, ErrorsStopAtTheBoundary) {
  Sequence(object).AppendCallback([] { throw Error("cue"); }).AppendCallback(Note("goes on"));
  tween::Value(
      object, [] { return 0.0f; }, [](float) { throw Error("setter"); }, 1, 0.1f)
      .OnComplete(Note("a broken tween completed"));
  Wait(1);
  // The sequence carries on after a callback that throws, but a tween whose setter throws stops:
  // one error over many frames, and no completion.
  EXPECT_THAT(TakeErrors(), ElementsAre("cue", "setter"));
  EXPECT_THAT(notes, ElementsAre("goes on"));
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
  // An angle of 680 lies 40 short of two full turns, so the short way goes to -40 and a quarter of
  // it is -10, read as 350. The other way covers all 680, a quarter of which is 170.
  for (const auto& [turn, quarter] :
       {std::pair{tween::Turn::kShortest, 350}, {tween::Turn::kBeyond360, 170}}) {
    object.SetLocalAngles(Vec3(0));
    Tween rotation = tween::Rotate(object, {0, 0, 680}, 1, turn).With(Ease::Linear);
    Wait(0.25f);
    EXPECT_NEAR(object.Angles().z, quarter, 0.01);
    rotation.Kill();
  }
}

TEST_F(TweenTest, AFadeLeavesTheColourAndATintChangesAllOfIt) {
  Image& image = object.Add<Image>();
  image.color = {1, 0, 0, 1};
  tween::Fade(image, 0.5f, 0.1f);
  Wait(0.1f);
  EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
  tween::Tint(image, {0, 0, 1, 1}, 0.1f);
  Wait(0.1f);
  EXPECT_EQ(image.color, (Color{0, 0, 1, 1}));
}

// Target and height are in world units under a parent that is moved and scaled. At 0.75 s the
// child is three quarters along, at x = 400, and at the top of the second of two jumps, at 100 +
// 80.
TEST_F(TweenTest, JumpsInArcsThroughTheWorld) {
  object.SetLocalPosition({100, 100, 0});
  object.SetScale(2);
  Object& child = object.AddChild("child");
  tween::Jump(child, {500, 100, 0}, 80, 2, 1).With(Ease::Linear);
  Wait(0.75f);
  EXPECT_LT(glm::distance(child.Position(), {400, 180, 0}), 0.01);
  Wait(0.25f);
  EXPECT_EQ(child.Position(), Vec3(500, 100, 0));
}

TEST_F(TweenTest, AClosedPathKeepsAnEvenPaceAcrossUnevenPointsAndItsSeam) {
  const std::vector<Vec3> points{{100, 0, 0}, {400, 200, 0}, {100, 400, 0}, {-100, 150, 0}};
  tween::Path(object, {points, true, true, 30}, 4).With(Ease::Linear).Loops(kForever);
  float shortest = 1e9, longest = 0, nearest = 1e9;
  // 480 frames are 8 s, or two laps of 4 s, so the seam is crossed inside the loop and the object
  // ends at the origin where it began.
  for (int frame = 0; frame < 480; ++frame) {
    const Vec3 before = object.Position();
    Frames(1);
    shortest = std::min(shortest, glm::distance(before, object.Position()));
    longest = std::max(longest, glm::distance(before, object.Position()));
    nearest = std::min(nearest, glm::distance(points[1], object.Position()));
  }
  EXPECT_LT(longest, shortest * 1.15f);
  // The path has to pass through its points: the closest approach to one is less than a frame's
  // step.
  EXPECT_LT(nearest, longest);
  EXPECT_LT(glm::length(object.Position()), 0.01);
}

}  // namespace
