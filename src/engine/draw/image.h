// Sprites on screen.
#pragma once

#include "engine/draw/graphic.h"

// Fills its object's rectangle: in nine slices if the sprite has them, in plain colour with no
// sprite. With an alpha of 0 it costs nothing to draw and still takes touches.
class Image : public Graphic {
 public:
  enum class Fill { kNone, kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise };

  Sprite sprite;
  bool keepAspect = false;
  // Shows only this share. A nine-slice bar keeps its round ends.
  Fill fill = Fill::kNone;
  float fillAmount = 1;

  // Gives the object the sprite's own size.
  void SetNativeSize();

  Vec2 PreferredSize(float width = 0) const override;
  void Paint(Painter& painter, const Rect& rect) const override;
};

// Shows a window on a texture, which repeats beyond 0 to 1.
class RawImage : public Graphic {
 public:
  Sprite texture;
  Rect uvRect{{0, 0}, {1, 1}};

  void Paint(Painter& painter, const Rect& rect) const override;
};

// A sprite at its native size, centred on its object, whatever the rectangle.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() { takesTouches = false; }

  Sprite sprite;

  void Paint(Painter& painter, const Rect& rect) const override;
};

// A flat quad of its object's size that shows its material.
class MeshRenderer : public Graphic {
 public:
  MeshRenderer();

  void Paint(Painter& painter, const Rect& rect) const override;
};
