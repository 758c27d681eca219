#include "game/pond/swimmer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/motion/skeleton.h"
#include "engine/tween/tween.h"

namespace {

// The share of a lap over which the lanes fan out again.
constexpr float kFanShare = 0.2f;
// A fish narrows as it turns round, but never to a sliver.
constexpr float kTurnSharpness = 7, kNarrowest = 0.4f;
constexpr float kSteepestClimb = 32;  // Degrees.

// The room that a fish wants round its middle, and how it makes and gives up that room.
constexpr Vec2 kElbowRoom{200, 140};
constexpr float kPushRate = 7, kReturnRate = 1.2f;  // Per second.
constexpr Vec2 kFarthestNudge{60, 60};
constexpr float kLongestStep = 0.05f;

}  // namespace

Vec2 Swimmer::PointAt(float share) {
  const float angle = 2 * std::numbers::pi_v<float> * share;
  return {std::sin(angle), -std::cos(angle)};
}

void Swimmer::Swim() {
  GoTo(startShare);
  tween::Value(
      *this, [this] { return startShare; }, [this](float share) { GoTo(share); }, startShare + 1,
      duration)
      .With(Ease::Linear)
      .Loops(kForever);
}

void Swimmer::GoTo(float share) {
  const float fromTop = std::abs(share - std::floor(share) - 0.5f);
  freedom_ = glm::smoothstep(kLeapShare / 2, kLeapShare / 2 + kFanShare, fromTop);
  const Vec2 point = PointAt(share);
  const Vec2 radii = object().Parent()->Size() / 2.0f * (1 - lane * freedom_);
  object().SetLocalPosition({point * radii, 0});

  // Every creature is drawn facing left, which is how it heads along the upper half.
  const float width = std::clamp(std::abs(point.y) * kTurnSharpness, kNarrowest, 1.0f);
  const float facing = std::copysign(width, point.y);
  body->object().localScale.x = facing;
  body->object().SetLocalAngles({0, 0, -facing * point.x * kSteepestClimb});
}

Vec2 Swimmer::BodyPosition() const {
  return object().anchoredPosition + body->object().anchoredPosition;
}

void Swimmer::GiveWay() {
  Vec2 push(0);
  for (const Object& sibling : object().Parent()->ChildView()) {
    const auto* other = sibling.Get<Swimmer>();
    if (!other || other == this || !sibling.IsActive()) continue;
    const Vec2 apart = (BodyPosition() - other->BodyPosition()) / kElbowRoom;
    const float distance = glm::length(apart);
    if (distance > 0 && distance < 1) push += apart / distance * (1 - distance) * kElbowRoom;
  }
  nudge_ += (push * kPushRate - nudge_ * kReturnRate) * std::min(FrameTime(), kLongestStep);
  nudge_ = glm::clamp(nudge_, -kFarthestNudge, kFarthestNudge);
  body->object().anchoredPosition = {nudge_ * freedom_, 0};
}
