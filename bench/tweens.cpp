// What a frame of tweens costs, beside the bare arithmetic of the same moves.
#include <cmath>
#include <numbers>
#include <vector>

#include "allocations.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Trip {
  Vec3 from, to;
  float seconds;
};

// Of different lengths, so that some turn round in every frame.
std::vector<Trip> Trips(long count) {
  std::vector<Trip> trips;
  for (long i = 0; i < count; ++i) {
    // Runs from 0 to just under 1. Of 2,000 trips, number 1000 has 0.5: from (540, 0) to (540,
    // 1920) in 3 seconds.
    const float share = static_cast<float>(i) / static_cast<float>(count);
    trips.push_back({{1080 * share, 0, 0}, {1080 * (1 - share), 1920, 0}, 2 + 2 * share});
  }
  return trips;
}

void Tweens(benchmark::State& state) {
  Application app;
  for (const Trip& trip : Trips(state.range(0))) {
    Object& object = Object::Create("mover");
    object.SetPosition(trip.from);
    tween::Move(object, trip.to, trip.seconds).With(Ease::InOutSine).Loops(kForever);
  }
  // The first frame after the tweens are made is left out of the count and the time.
  app.Frame(kFrame);

  const AllocationCounter counter(state);
  for (auto _ : state) app.Frame(kFrame);
}

void TweensPlainLoop(benchmark::State& state) {
  const std::vector<Trip> trips = Trips(state.range(0));
  std::vector<float> times(trips.size());
  std::vector<Vec3> positions(trips.size());
  for (auto _ : state) {
    for (size_t i = 0; i < trips.size(); ++i) {
      const Trip& trip = trips[i];
      times[i] += kFrame;
      // Keeps the remainder, so a trip does not lose part of a frame at each turn. One subtraction
      // is enough, because a frame is far shorter than the shortest trip of 2 seconds.
      if (times[i] >= trip.seconds) times[i] -= trip.seconds;
      // The sine easing written out: 0 at the start, 0.5 half way and 1 at the end. After 0.5 of 2
      // seconds the cosine is 0.707 and the share 0.146.
      const float share = (1 - std::cos(times[i] / trip.seconds * std::numbers::pi_v<float>)) / 2;
      positions[i] = trip.from + (trip.to - trip.from) * share;
    }
    // Nothing reads the positions, so without these two calls the compiler could drop the work
    // being timed.
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(Tweens)->Arg(2000);
BENCHMARK(TweensPlainLoop)->Arg(2000);
