// A drawing whose parts are moved by bones; see assets/README.md.
#pragma once

#include <string>

#include "engine/draw/graphic.h"

// The drawing is fitted into its object's rectangle.
class Skeleton : public Graphic {
 public:
  Skeleton() { takesTouches = false; }

  float speed = 1;

  // From skeleton/<data>.json and skeleton/<texture>.json. Raises an error that names what is
  // missing.
  void Build(const std::string& data, const std::string& texture, const std::string& armature);
  void Play(const std::string& animation, bool loops = true);

  void Paint(Painter& painter, const Rect& rect) const override;
};
