/*
 * Changes the object tree from inside the callbacks that tear it down. A Meddler counts its hooks
 * in a Tally and runs a test's callback while it is being disabled or destroyed; that callback
 * moves, adds, saves or destroys objects. Afterwards the tallies and handles show who survived,
 * and that whoever died went through each hook exactly once.
 */
#include "engine/core/scene.h"
#include "support/engine_test.h"

namespace {

// Counts its callbacks in a place that outlives it.
struct Tally {
  int created = 0, enabled = 0, disabled = 0, destroyed = 0;
  bool operator==(const Tally&) const = default;
};

struct Meddler : Component {
  // Shared, so that a test can copy the pointer first and read the counts after the component is
  // gone.
  std::shared_ptr<Tally> tally = std::make_shared<Tally>();
  Action onDisable, onDestroy;

  void OnCreate() override { ++tally->created; }
  void OnEnable() override { ++tally->enabled; }
  void OnDisable() override {
    ++tally->disabled;
    // Takes the callback out before calling it. It runs once even if the hook is entered again,
    // and it stays alive if it destroys this component.
    if (onDisable) std::exchange(onDisable, nullptr)();
  }
  void OnDestroy() override {
    ++tally->destroyed;
    if (onDestroy) std::exchange(onDestroy, nullptr)();
  }

  // The condition is taken by value, so the suspended routine owns its copy; a reference would
  // dangle after Start.
  Routine FailAfter(std::function<bool()> condition) {
    co_await Until(condition);
    ADD_FAILURE() << "a stopped routine went on";
  }
};

constexpr Tally kWholeLife{1, 1, 1, 1};

using Teardown = EngineTest;

TEST_F(Teardown, AChildThatIsMovedOutOfADyingParentLivesOn) {
  // Runs the same rescue from both hooks, as a pointer to member picks the callback to set.
  for (const auto moment : {&Meddler::onDisable, &Meddler::onDestroy}) {
    Meddler& parent = Make<Meddler>();
    const Handle<Meddler> child = parent.object().AddChild("child").Add<Meddler>();
    parent.*moment = [&] { child->object().SetParent(nullptr); };
    parent.object().Destroy();
    Frames();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->IsLive());
    EXPECT_EQ(child->tally->destroyed, 0);
  }
}

TEST_F(Teardown, WhatJoinsADyingObjectIsDisabledAndDestroyedWithIt) {
  Meddler& parent = Make<Meddler>();
  Meddler& stranger = Make<Meddler>();
  const auto moved = stranger.tally;
  std::shared_ptr<Tally> added;
  parent.onDisable = [&] { stranger.object().SetParent(parent.object()); };
  // This child is born while its parent is being destroyed, and still gets all four hooks once.
  parent.onDestroy = [&] { added = parent.object().AddChild("late").Add<Meddler>().tally; };
  parent.object().DestroyNow();
  EXPECT_EQ(*moved, kWholeLife);
  EXPECT_EQ(*added, kWholeLife);
}

TEST_F(Teardown, ADyingChildMayDestroyItsParent) {
  Meddler& parent = Make<Meddler>();
  Meddler& child = parent.object().AddChild("child").Add<Meddler>();
  const auto tallies = {parent.tally, child.tally};
  // The child's own teardown is under way when the parent's begins and reaches the child again;
  // the counts must stay at 1.
  child.onDisable = [&] { parent.object().DestroyNow(); };
  child.object().Destroy();
  Frames();
  for (const auto& tally : tallies) EXPECT_EQ(*tally, kWholeLife);
  EXPECT_EQ(app->CountLive().objects, 0);
}

TEST_F(Teardown, ASceneEndsWhileAllOfItExistsAndMayStillSaveAnObject) {
  const Handle<Meddler> first = Make<Meddler>(), kept = Make<Meddler>(), last = Make<Meddler>();
  bool firstExisted = false;
  last->onDisable = [&] { kept->object().KeepAcrossScenes(); };
  // All three handles are captured by reference, so this asks whether first still exists at the
  // moment when last is destroyed.
  last->onDestroy = [&] { firstExisted = static_cast<bool>(first); };
  scenes::Register("next", [] {});
  scenes::Load("next");
  Frames();
  EXPECT_TRUE(firstExisted);
  EXPECT_FALSE(first);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->IsLive());
}

TEST_F(Teardown, AGuardedCallbackInACloneEndsWithTheOriginalThatItCaptured) {
  Meddler& original = Make<Meddler>();
  int calls = 0;
  original.onDestroy = WhileAlive(original, [&] { ++calls; });
  const Action copied = std::exchange(original.object().Clone().Need<Meddler>().onDestroy, {});
  // Without this, destroying the original would run its own callback and could add to calls. What
  // is counted is the copy alone: once before the original's end, and not after it.
  original.onDestroy = nullptr;
  copied();
  original.object().DestroyNow();
  copied();
  EXPECT_EQ(calls, 1);
}

TEST_F(Teardown, ARoutineThatItsOwnConditionStopsGoesNoFurther) {
  Meddler& meddler = Make<Meddler>();
  meddler.Start(meddler.FailAfter([&] {
    meddler.object().DestroyNow();
    // Says that the wait is over, though the routine's object is already gone. The second frame
    // leaves time for a wrong resumption to show.
    return true;
  }));
  Frames(2);
}

TEST_F(Teardown, ATimedCallOfNothingJustPasses) {
  const Task task = Make<Meddler>().After(0, nullptr);
  Frames();
  EXPECT_FALSE(task.IsRunning());
}

}  // namespace
