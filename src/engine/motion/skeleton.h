// A drawing whose parts are moved by bones; see assets/README.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"

struct Rig;

// The drawing is fitted into its object's rectangle.
class Skeleton : public Graphic {
 public:
  Skeleton() { takesTouches = false; }

  float speed = 1;

  // From skeleton/<data>.json and skeleton/<texture>.json. Raises an error that names what is
  // missing.
  void Build(const std::string& data, const std::string& texture, const std::string& armature);
  void Play(const std::string& animation, bool loops = true);

  // Where each part is now, back to front, in the drawing's units from its middle.
  const std::vector<Placement>& Pose() const { return pose_; }

  Vec2 PreferredSize(float width = 0) const override;
  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  void OnAnimate() override;

  void Advance(float seconds);

  std::shared_ptr<const Rig> rig_;
  std::optional<size_t> animation_;
  bool loops_ = true;
  float share_ = 0;  // Of the animation's duration.
  std::vector<Placement> pose_;
};
