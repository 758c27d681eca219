/*
 * Drives lights round a rectangle at one common speed. Run puts them back at their recorded places
 * and starts a tween that changes mSpeed; OnUpdate turns that speed into a distance each frame,
 * and Advance carries each light along its side and round the corners. The total distance since
 * the reset tells a slowing run when the lights are on their recorded places again.
 */
#include "ui/widgets/ui_dot_move.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace {

using Direction = UIDot::E_UIDotDir;

constexpr float kTopSpeed = 1500;
constexpr float kStandstill = 0.01f;

Vec2 Heading(Direction direction) {
  // Listed in the order of E_UIDotDir, whose value is the index.
  constexpr Vec2 kHeadings[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  return kHeadings[static_cast<int>(direction)];
}

Direction Turned(Direction direction, int quartersAnticlockwise) {
  // Adding 4 keeps the remainder from going negative: Left, which is 0, turned by -1 gives 3,
  // which is Up.
  return static_cast<Direction>((static_cast<int>(direction) + quartersAnticlockwise + 4) % 4);
}

Direction ClockwiseAt(Vec2 place, Vec2 boxSize) {
  // The margin of 1 lets a light on a vertical side be slightly off the line. In a box 890 wide,
  // an x below 444 in size means top or bottom, and corners count as sides.
  const bool isOnTopOrBottom = std::abs(place.x) < boxSize.x / 2 - 1;
  if (isOnTopOrBottom) return place.y > 0 ? Direction::Right : Direction::Left;
  return place.x > 0 ? Direction::Down : Direction::Up;
}

}  // namespace

void UIDotMove::OnCreate() {
  for (Object* child : object().Children()) {
    UIDot& dot = child->GetOrAdd<UIDot>();
    dot.type = ClockwiseAt(child->LocalPosition(), boxSize);
    lights_.push_back({dot, child->LocalPosition(), dot.type});
  }
  // Without lights the interval stays 0, which makes OnUpdate end a run at once. With 20 lights on
  // the 890 box it is 3560 / 20 = 178.
  if (!lights_.empty()) {
    mInterval = 2 * (boxSize.x + boxSize.y) / static_cast<float>(lights_.size());
  }
}

void UIDotMove::Run(float runTime) {
  ResetPos();
  // Has to precede SeqSpeed, which takes its durations from mRunTime.
  mRunTime = mRunTimeBase = runTime;
  SeqSpeed();
  mIsRun = true;
}

void UIDotMove::ResetPos() {
  travelled_ = 0;
  for (const auto& [dot, position, direction] : lights_) {
    if (!dot) continue;
    dot->object().SetLocalPosition(position);
    // Directions are fixed here, while Advance reads isClockWise at each corner, so change that
    // flag only between runs and not during one.
    dot->type = isClockWise ? direction : Turned(direction, 2);
  }
}

void UIDotMove::SeqSpeed() {
  // Two sequences would otherwise both write mSpeed.
  speedChange_.Kill();
  speedChange_ =
      Sequence(*this)
          .Append(tween::Value(*this, mSpeed, kTopSpeed, mRunTime / 4))
          .AppendInterval(mRunTime / 2)
          .Append(tween::Value(*this, mSpeed, isRunToStandPos ? kCrawlSpeed : 0, mRunTime / 4));
}

void UIDotMove::OnUpdate() {
  // A run that starts from a standstill has no speed yet either, and must not end for that.
  const bool hasStalled = mSpeed <= kStandstill && mRunTime <= mRunTimeBase / 4;
  if (hasStalled || mInterval <= 0) mIsRun = false;
  if (!mIsRun) return;

  mRunTime -= FrameTime();
  float distance = mSpeed * FrameTime();
  if (isRunToStandPos && mRunTime < mRunTimeBase / 4 && mSpeed <= kCrawlSpeed) {
    // With an interval of 178 and 500 travelled, 144 of the present gap is done and 34 is left.
    // The last step is cut to that rest, so the total is a whole number of intervals.
    const float toNextStand = mInterval - std::fmod(travelled_, mInterval);
    if (distance >= toNextStand) {
      distance = toNextStand;
      mIsRun = false;
    }
  }
  travelled_ += distance;
  for (const Light& light : lights_) {
    if (light.dot) Advance(*light.dot, distance);
  }
}

void UIDotMove::Advance(UIDot& dot, float distance) const {
  const Vec2 half = boxSize / 2.0f;
  Vec3 position = dot.object().LocalPosition() + Vec3(Heading(dot.type) * distance, 0);
  // A long frame can take a light round more than one corner.
  while (true) {
    const Vec2 heading = Heading(dot.type);
    // How far the light is past the end of its side; negative while it is still on it.
    const float overshoot = glm::dot(Vec2(position) - heading * half, heading);
    // Written this way round so that a NaN ends the loop too. Each turn takes one side's length
    // off the overshoot.
    if (!(overshoot >= 0)) break;
    dot.type = Turned(dot.type, isClockWise ? -1 : 1);
    // Going right at (440, 445) in the 890 box, a step of 10 overshoots by 5. The light turns
    // down, the corner is (445, 445) and it lands on (445, 440).
    const Vec2 corner = (heading - Heading(dot.type)) * half;
    position = Vec3(corner + Heading(dot.type) * overshoot, 0);
  }
  dot.object().SetLocalPosition(position);
}
