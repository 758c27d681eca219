// The base of everything that is drawn.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/draw/material.h"

class Painter;

// Under a canvas, graphics are drawn in tree order and can be touched. Elsewhere the main camera
// sees them. A disabled one is neither drawn nor touched.
class Graphic : public Component {
 public:
  Color color;
  bool takesTouches = true;
  SharedMaterial material;
  // Outside a canvas: its place among the canvases and the other such graphics.
  int sortingOrder = 0;

  // What a layout should give it when it may be `width` wide; 0 sets no limit.
  virtual Vec2 PreferredSize(float /*width*/ = 0) const { return Vec2(0); }

  // `rect` is the object's LocalRect; the painter already holds its place, alpha and clip.
  virtual void Paint(Painter& painter, const Rect& rect) const = 0;

  const Graphic* AsGraphic() const final { return this; }
};
