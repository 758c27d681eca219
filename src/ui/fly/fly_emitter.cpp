/*
 * Supplies the steps of a flying copy's life: planning the emission, waiting out the gap, popping
 * up, flying and shrinking. The start and target positions must be set before Plan, which copies
 * them into the Flight.
 */
#include "ui/fly/fly_emitter.h"

#include <cmath>

#include "engine/platform/random.h"

namespace {

constexpr float kPopTimeSpread = 0.2f;
constexpr float kShrinkTime = 0.3f;

}  // namespace

Vec3 FlyEmitter::Flight::Offset(int index, float radius, float arc) const {
  // Dividing by the count keeps the last copy off the first on a full circle: four copies lie at
  // 0, 90, 180 and 270 degrees.
  const float angle = arc * static_cast<float>(index) / static_cast<float>(count);
  return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

void FlyEmitter::AimAtDefaultTarget() {
  startPosition = object().Position();
  targetPosition = targetObject ? targetObject->Position() : Vec3(0);
}

FlyEmitter::Flight FlyEmitter::Plan(int count, float seconds) const {
  return {startPosition, targetPosition, count != 0 ? count : emitCount,
          seconds != 0 ? seconds : duration};
}

float FlyEmitter::RandomRadius() const { return Random::Shared().Range(radiusMin, radiusMax); }

float FlyEmitter::RandomPopTime() {
  return kPopTime + Random::Shared().Range(-kPopTimeSpread, kPopTimeSpread);
}

Tween FlyEmitter::PopUp(Object& copy, Vec3 scale, float seconds) {
  copy.SetScale(0);
  // OutBack overshoots the scale a little before it settles.
  return tween::Scale(copy, scale, seconds).With(Ease::OutBack);
}

void FlyEmitter::FlyAndShrink(Object& copy, Sequence& path, Tween travel, const Flight& flight,
                              Action land) {
  path.Append(travel.Delay(moveDelayTime))
      .Insert(flight.seconds + moveDelayTime + kPopTime, tween::Scale(copy, 0.0f, kShrinkTime))
      .Id(copy)
      .OnComplete(*this, [&copy, land = std::move(land)] {
        // Comes before land, so that no tween still works on the copy when land takes over.
        tween::Kill(copy);
        land();
      });
}

void FlyEmitter::AfterGap(const Object& copy, Action launch) {
  if (emitTime > 0) {
    After(emitTime, WhileAlive(copy, std::move(launch)));
  } else {
    // Without a gap the launch happens within this call.
    launch();
  }
}
