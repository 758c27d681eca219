// What a graphic draws with. Coordinates are those of the graphic's own object.
#pragma once

#include "engine/draw/sprite.h"

// A place in the plane: two axes and an origin.
struct Placement {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  static Placement Of(Vec2 origin, float degrees = 0, Vec2 scale = Vec2(1));
  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Placement operator*(const Placement& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
};

class Painter {
 public:
  // The sprite stretched over `rect`, which is first moved by `placement`; plain colour for an
  // empty sprite. The graphic's own colour is already applied, and `tint` multiplies it.
  void Draw(const Sprite& sprite, const Rect& rect, Color tint = kWhite,
            const Placement& placement = {});
};
