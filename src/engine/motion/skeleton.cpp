/*
 * Plays a rig's animations and draws its parts. Build fetches the shared rig and must come before
 * Play, which picks an animation and poses its start. Advance then moves share_, the place within
 * the animation from 0 to 1, and refills pose_, from which Paint draws.
 */
#include "engine/motion/skeleton.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/motion/rig.h"
#include "engine/tween/ease.h"

namespace {

// The keys are spread evenly over the loop, and the last leads back to the first.
float ValueAt(const std::vector<float>& keys, float share, float rest) {
  if (keys.empty()) return rest;
  // Wraps into one loop, as a phase can make the share negative: 0.1 - 0.3 becomes 0.8. A share of
  // 1 wraps to 0, so an animation that does not loop ends in its first pose.
  const float place = (share - std::floor(share)) * static_cast<float>(keys.size());
  const auto key = static_cast<size_t>(place);
  // Rounding can bring place up to the number of keys itself, so the first index is wrapped too.
  return std::lerp(keys[key % keys.size()], keys[(key + 1) % keys.size()],
                   Eased(Ease::InOutSine, place - static_cast<float>(key)));
}

Placement Movement(const Rig::Track& track, Vec2 pivot, float share) {
  share -= track.phase;
  const Vec2 shift{ValueAt(track.x, share, 0), ValueAt(track.y, share, 0)};
  const Vec2 scale{ValueAt(track.scaleX, share, 1), ValueAt(track.scaleY, share, 1)};
  // Read from the right: the pivot moves to the origin, is turned and scaled about, then goes back
  // with the shift.
  return Placement::Of(pivot + shift, ValueAt(track.angle, share, 0), scale) *
         Placement{.origin = -pivot};
}

}  // namespace

void Skeleton::Build(const std::string& data, const std::string& texture,
                     const std::string& armature) {
  rig_ = Rig::Load(data, texture, armature);
  animation_.reset();
  pose_.assign(rig_->bones.size(), Placement{});
}

void Skeleton::Play(const std::string& animation, bool loops) {
  if (!rig_) throw Error(fmt::format("a skeleton must be built to play \"{}\"", animation));
  const auto found = std::ranges::find(rig_->animations, animation, &Rig::Animation::name);
  if (found == rig_->animations.end()) {
    throw Error(fmt::format("the skeleton has no animation \"{}\"", animation));
  }
  animation_ = found - rig_->animations.begin();
  loops_ = loops;
  share_ = 0;
  Advance(0);
}

Vec2 Skeleton::PreferredSize(float) const { return rig_ ? rig_->size : Vec2(0); }

void Skeleton::OnAnimate() {
  if (animation_) Advance(FrameTime() * speed);
}

void Skeleton::Advance(float seconds) {
  const Rig::Animation& animation = rig_->animations[*animation_];
  if (animation.duration > 0) share_ += seconds / animation.duration;
  share_ = loops_ ? share_ - std::floor(share_) : std::clamp(share_, 0.0f, 1.0f);

  // A parent's pose must already be this frame's when its child builds on it.
  for (const int i : rig_->parentsFirst) {
    const Rig::Bone& bone = rig_->bones[i];
    const Placement own = Movement(animation.tracks[i], bone.pivot, share_);
    pose_[i] = bone.parent == Rig::kNoBone ? own : pose_[bone.parent] * own;
  }
}

void Skeleton::Paint(Painter& painter, const Rect& rect) const {
  if (!rig_) return;
  const Vec2 room = rect.size / rig_->size;
  // The smaller ratio fits the whole drawing undistorted: 200 by 100 in a square of 100 is scaled
  // by 0.5.
  const Placement fit = Placement::Of(rect.Center(), 0, Vec2(std::min(room.x, room.y)));
  const Rect drawing{-rig_->size / 2.0f, rig_->size};
  for (size_t i = 0; i < pose_.size(); ++i) {
    const Sprite& part = rig_->bones[i].part;
    if (part) painter.Draw(part, drawing, kWhite, fit * pose_[i]);
  }
}
