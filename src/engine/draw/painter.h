// What a graphic draws with. Coordinates are those of the graphic's own object.
#pragma once

#include <array>
#include <glm/common.hpp>
#include <optional>

#include "engine/draw/look.h"
#include "engine/draw/raster/bitmap.h"
#include "engine/draw/sprite.h"

class Graphic;
class Mesh;
class TextureCache;
struct Patch;
struct PlacedGlyph;

// A place in the plane: two axes and an origin.
struct Placement {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  static Placement Of(Vec2 origin, float degrees = 0, Vec2 scale = Vec2(1));
  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Placement operator*(const Placement& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
};

// The points at which the value is not negative. By default that is all of them.
struct HalfPlane {
  Vec2 normal{0};
  float offset = 0;

  static HalfPlane Through(Vec2 point, Vec2 normal) {
    return {normal, -normal.x * point.x - normal.y * point.y};
  }
  float ValueAt(Vec2 point) const { return normal.x * point.x + normal.y * point.y + offset; }
};

// Upright bounds in the window's pixels.
struct PixelBox {
  Vec2 min{0}, max{0};

  static PixelBox Around(const Rect& rect, const Placement& placement) {
    const Vec2 center = placement * rect.Center();
    const Vec2 reach =
        (glm::abs(placement.x * rect.size.x) + glm::abs(placement.y * rect.size.y)) * 0.5f;
    return {center - reach, center + reach};
  }
  bool Meets(const PixelBox& other) const {
    return min.x < other.max.x && min.y < other.max.y && max.x > other.min.x && max.y > other.min.y;
  }
  bool Holds(const PixelBox& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x &&
           max.y >= other.max.y;
  }
};

// A graphic as the walk down the tree found it.
struct Sighting {
  const Graphic* graphic;
  Rect rect;
  Placement toPixels;
  PixelBox clip;
  Look look;
};

class Painter {
 public:
  Painter(Mesh& mesh, TextureCache& textures, float pixelsPerUnit, const PixelBox& screen)
      : mesh_(mesh), textures_(textures), pixelsPerUnit_(pixelsPerUnit), screen_(screen) {}

  // Has the graphic paint itself: once, and once more for each effect on it.
  void Paint(const Sighting& sighting);

  // The sprite stretched over `rect`, which is first moved by `placement`; plain colour for an
  // empty sprite. The graphic's own colour is already applied, and `tint` multiplies it.
  void Draw(const Sprite& sprite, const Rect& rect, Color tint = kWhite,
            const Placement& placement = {});
  // In nine slices, which shrink when the rectangle is too small for them.
  void DrawSliced(const Sprite& sprite, const Rect& rect);
  // The part `window` of a sprite that repeats beyond 0 to 1.
  void DrawTiled(const Sprite& sprite, const Rect& rect, const Rect& window);
  // Thickened all round by `rim`. The colour takes only its alpha from the graphic's own.
  void DrawGlyph(const PlacedGlyph& glyph, Vec2 pen, float rim, Color color);

  // Cuts whatever the graphic draws from here on.
  void KeepOnly(HalfPlane first, HalfPlane second = {}) { cuts_ = {first, second}; }
  // False when the rectangle is off the screen or clipped away.
  bool Sees(const Rect& rect) const { return PixelBox::Around(rect, toPixels_).Meets(clip_); }
  const Outline* CurrentOutline() const { return outline_; }
  // That of the graphic and its material, at full alpha.
  Color OwnColor() const { return color_; }

 private:
  // One painting of a graphic.
  struct Coat {
    Tone tone = Tone::kColored;
    float alpha = 1;
    Color flat;  // The one colour of a white coat.
    // Limits the coat to where this runs from 0 to 1, and fades it in along the way.
    std::optional<HalfPlane> ramp;
  };

  void Apply(const Coat& coat, const Sighting& sighting);
  void ApplyShine(const Shine& shine, float alpha, const Sighting& sighting);
  // Colours go by reference: by value, one travels in two halves and stalls the load that joins
  // them.
  Pixel Shade(const Color& color) const;
  Pixel ShadeTinted(const Color& tint = kWhite) const;

  float SquaredZoom(const Placement& toPixels) const;
  const Patch& PatchOf(const Sprite& sprite, Vec2 drawnSize, const Placement& toPixels);
  // Stretches the part `window` of what the patch shows over `rect`.
  void AddWindow(const Patch& patch, const Rect& window, const Rect& rect, Pixel color);
  // Whether the rectangle, painted solid in this coat, would leave nothing else to be seen.
  bool FillsScreen(const Rect& rect, const Placement& toPixels) const;
  void AddQuad(int texture, const Rect& uv, const Rect& rect, const Placement* inner, Pixel color);

  Mesh& mesh_;
  TextureCache& textures_;
  float pixelsPerUnit_;
  PixelBox screen_;

  Placement toPixels_;
  PixelBox clip_;
  Color color_;
  const Outline* outline_ = nullptr;
  // The coat that Apply is applying. It stays with Apply's caller: copying it cost more than the
  // rest of a plain sprite.
  static const Coat kPlainCoat;
  const Coat* coat_ = &kPlainCoat;
  std::optional<std::array<HalfPlane, 2>> cuts_;
};
