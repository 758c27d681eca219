// A frame of a busy pond, without the drawing: skeletons on paths, trailing particles.
#include "allocations.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/trigger.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class Visitor : public TriggerVisitor {
  void OnTriggerEnter(Object&) override {}
};

void BuildSwimmer(Object& swimmer) {
  Skeleton& skeleton = swimmer.Add<Skeleton>();
  skeleton.Build("Lv_1_ske", "Lv_1_tex", "Armature");
  skeleton.Play("run");

  ParticleSystem& bubbles = swimmer.Add<ParticleSystem>();
  bubbles.playsOnEnable = bubbles.loops = true;
  bubbles.rate = 30;

  const AnimationTrack pulse{swimmer, AnimationTrack::Property::kScale, {{0, 1}, {1, 2}}};
  swimmer.Add<Animator>().states.push_back({.name = "pulse", .loops = true, .tracks = {pulse}});

  swimmer.Add<Visitor>();
  tween::Path(swimmer, {.points = {{300, 200, 0}, {-300, 200, 0}}, .isClosed = true}, 5)
      .Loops(kForever);
}

void Motion(benchmark::State& state) {
  Application app;
  // They stay inside it, so that after the first frame none has an event.
  Object& pond = Object::Create("pond");
  pond.SetSize({2000, 2000});
  pond.Add<TriggerZone>();
  for (long i = 0; i < state.range(0); ++i) pond.AddChild("swimmer", BuildSwimmer);
  app.Frame(kFrame);

  const AllocationCounter counter(state);
  for (auto _ : state) app.Frame(kFrame);
}

}  // namespace

BENCHMARK(Motion)->Arg(8);
