/*
 * Checks the order in which scenes, components, routines and timed calls begin and end. A Probe
 * writes the hooks it gets into a global Trace, and TakeTrace hands the steps over and empties the
 * list, so a check sees what happened since the one before. The tests set work going, let time
 * pass with Frames or Wait, and then compare the trace, the pokes or the errors.
 */
#include "engine/core/error.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Trace : std::vector<std::string> {};

std::vector<std::string> TakeTrace() {
  // The explicit template argument binds the Trace as its base vector, so the steps are moved out
  // and an empty list stays behind.
  return std::exchange<std::vector<std::string>>(Global<Trace>(), {});
}

struct Probe : Component {
  int order = 0;
  int pokes = 0;
  Action onUpdate;
  Handle<Object> friendObject;
  Event<> event;

  Probe() { Accept("Poke", &Probe::Poke); }
  void Poke() { ++pokes; }
  void Note(const char* step) { Global<Trace>().push_back(object().name + "." + step); }

  int ExecutionOrder() const override { return order; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }

  // The first poke comes during Start, before a frame has passed; the second follows gap seconds
  // later.
  Routine Twice(float gap) {
    Poke();
    co_await Seconds(gap);
    Poke();
  }
  Routine Nested() {
    co_await Twice(0.5f);
    // Holds the routine until a test sets order to 1, so the test picks the frame in which it
    // throws.
    co_await Until([this] { return order == 1; });
    throw Error("from the routine");
  }
};

using LifeCycle = EngineTest;

TEST_F(LifeCycle, ASceneIsBuiltWholeThenCreatedInOrderAndHooksRunBeforeItStarts) {
  scenes::Register("first", [] {
    Object::Create("late").Add<Probe>();
    // Built second, but its order of -1 is below the default 0, so it is created and started
    // first.
    Object::Create("early").Add<Probe>().order = -1;
  });
  scenes::Register("second", [] {});
  scenes::AddLoadHook([] { Global<Trace>().push_back("hook"); });
  scenes::Load("first");
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("early.create", "early.enable", "late.create", "late.enable",
                                       "hook", "early.start", "late.start"));

  const Handle<Object> kept = Object::Create("kept");
  kept->KeepAcrossScenes();
  const auto load = scenes::LoadInBackground("second");
  // Keeps the old scene current for as long as this is false, however many frames pass.
  load->allowActivation = false;
  Frames(3);
  EXPECT_EQ(scenes::CurrentName(), "first");
  load->allowActivation = true;
  Frames();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("late.disable", "early.disable", "late.destroy", "early.destroy"));
  EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, ACallbackMayCloneAndDestroyItsOwnObject) {
  const Handle<Probe> probe = Make<Probe>();
  Handle<Object> copy;
  probe->onUpdate = [&] {
    copy = probe->object().Clone();
    // The copy got the callback too and would clone and destroy itself in the second frame.
    copy->Need<Probe>().onUpdate = nullptr;
    probe->object().DestroyNow();
  };
  Frames(2);
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Poke(), Error);
  EXPECT_EQ(copy->name, "test(Clone)");
}

TEST_F(LifeCycle, ACloneFollowsInnerHandlesAndBindingsButNotOuterOnesOrAddedListeners) {
  Probe& outside = Make<Probe>();
  Probe& original = Make<Probe>();
  original.friendObject = original.object().AddChild("child");
  // A binding to the original itself moves over to the copy, while one to an outside object stays.
  // So copy.event() pokes copy and outside once each, and Send brings copy to 2.
  original.event.Bind(original, &Probe::Poke);
  original.event.Bind(outside, &Probe::Poke);
  original.event.Add(outside, [] { ADD_FAILURE(); });

  Probe& copy = original.object().Clone().Need<Probe>();
  copy.event();
  EXPECT_TRUE(copy.object().Send("Poke"));
  EXPECT_FALSE(copy.object().Send("Prod"));
  EXPECT_EQ(copy.friendObject->Parent(), &copy.object());
  EXPECT_THAT((std::vector{original.pokes, copy.pokes, outside.pokes}), ElementsAre(0, 2, 1));
}

TEST_F(LifeCycle, DeactivatingStopsRoutinesButOnlyDestroyingStopsTimedCalls) {
  Probe& probe = Make<Probe>();
  const Task routine = probe.Start(probe.Twice(0.5f));
  probe.After(0.5f, [&] { probe.pokes += 10; });
  probe.After(0.2f, [] { ADD_FAILURE(); }).Stop();
  probe.After(1, [] { ADD_FAILURE(); });
  probe.object().SetActive(false);
  probe.object().SetActive(true);
  EXPECT_FALSE(routine.IsRunning());
  probe.object().SetActive(false);
  // At 60 frames a second, 29 frames fall just short of 0.5 s. The 30th sets off the call that
  // adds 10, although the object is inactive.
  Frames(29);
  EXPECT_EQ(probe.pokes, 1);
  Frames();
  EXPECT_EQ(probe.pokes, 11);
  probe.object().Destroy();
  Wait(1);
  EXPECT_EQ(app->CountLive().routines, 0);
}

TEST_F(LifeCycle, AnErrorStopsAtTheBoundaryAndTheFrameGoesOn) {
  Probe& probe = Make<Probe>();
  const Task task = probe.Start(probe.Nested());
  Wait(1);
  EXPECT_EQ(probe.pokes, 2);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  probe.order = 1;
  probe.onUpdate = [] { throw Error("from the update"); };
  Frames();
  // Both errors come from one frame: updates run before routines, and a failed update does not
  // keep a routine from resuming.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("update"), HasSubstr("routine")));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(LifeCycle, ARestartForgetsAllState) {
  const Handle<Probe> probe = Make<Probe>();
  probe->Start(probe->Twice(5));
  Restart();
  EXPECT_FALSE(probe);
  EXPECT_THAT(TakeTrace(), IsEmpty());
  EXPECT_EQ(app->CountLive(), Application::Stats{});
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlaceThroughAnchorsTurnsAndScales) {
  Object& panel = Object::Create("panel");
  panel.sizeDelta = {200, 100};
  panel.SetPosition({500, 500, 0});
  panel.SetScale(2);
  panel.SetLocalAngles({0, 0, 90});
  Object& corner = panel.AddChild("corner");
  corner.anchorMin = corner.anchorMax = {1, 1};
  // The corner is (100, 50) from the panel's centre. Scaled by 2 that is (200, 100), turned by 90
  // degrees (-100, 200), and from (500, 500) it leads to (400, 700).
  corner.SetParent(nullptr);
  EXPECT_NEAR(corner.Position().x, 400, 1e-3);
  EXPECT_NEAR(corner.Position().y, 700, 1e-3);
  EXPECT_NEAR(corner.Angles().z, 90, 1e-3);
  corner.SetParent(panel);
  EXPECT_NEAR(corner.anchoredPosition.x, 0, 1e-3);
  EXPECT_THROW(panel.SetParent(corner), Error);

  // Leaves 200 - 10 - 30 = 160 of the width and 100 - 20 - 40 = 40 of the height.
  corner.Stretch({10, 20, 30, 40});
  EXPECT_EQ(corner.Size(), Vec2(160, 40));
}

}  // namespace
