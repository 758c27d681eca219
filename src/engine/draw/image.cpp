/*
 * Paints sprites and textures for objects. Image::Paint first settles the rectangle to show, then
 * draws it whole, as a clockwise sector or as a straight share; KeepOnly sets the half-planes that
 * cut what is drawn next.
 */
#include "engine/draw/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/draw/painter.h"

namespace {

Rect Centered(Vec2 center, Vec2 size) { return {center - size * 0.5f, size}; }

// The share of a rectangle that lies against one of its sides.
Rect FilledPart(Rect rect, Image::Fill fill, float share) {
  using enum Image::Fill;
  const int axis = fill == kFromLeft || fill == kFromRight ? 0 : 1;
  // Moved before the size shrinks: a quarter from the right of x 0 to 100 starts at 75 and is 25
  // wide.
  if (fill == kFromRight || fill == kFromTop) rect.min[axis] += rect.size[axis] * (1 - share);
  rect.size[axis] *= share;
  return rect;
}

// From twelve o'clock, one half at a time, since only that much is convex.
void PaintClockwise(Painter& painter, const Sprite& sprite, const Rect& rect, float share) {
  const float angle = share * 2 * std::numbers::pi_v<float>;
  // At a share of 0.25 the normal is (0, 1), which together with the right half leaves the top
  // right quarter.
  const HalfPlane swept = HalfPlane::Through(rect.Center(), {-std::cos(angle), std::sin(angle)});
  painter.KeepOnly(HalfPlane::Through(rect.Center(), {1, 0}), share < 0.5f ? swept : HalfPlane{});
  painter.DrawSliced(sprite, rect);
  if (share <= 0.5f) return;
  painter.KeepOnly(HalfPlane::Through(rect.Center(), {-1, 0}), swept);
  painter.DrawSliced(sprite, rect);
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) object().SetSize(sprite.NativeSize());
}

Vec2 Image::PreferredSize(float) const { return sprite.NativeSize(); }

void Image::Paint(Painter& painter, const Rect& rect) const {
  Rect shown = rect;
  if (keepAspect && sprite) {
    // A 100 by 50 sprite in 200 by 200 has room for 2 and 4 times its size; the smaller keeps it
    // inside, at 200 by 100.
    const Vec2 room = rect.size / sprite.NativeSize();
    shown = Centered(rect.Center(), sprite.NativeSize() * std::min(room.x, room.y));
  }
  if (fill == Fill::kNone || fillAmount >= 1) return painter.DrawSliced(sprite, shown);
  // Written this way, a NaN draws nothing either.
  if (!(fillAmount > 0)) return;
  if (fill == Fill::kClockwise) return PaintClockwise(painter, sprite, shown, fillAmount);

  const Rect part = FilledPart(shown, fill, fillAmount);
  const Insets slices = sprite.Slices();
  if (slices.left + slices.top + slices.right + slices.bottom > 0) {
    return painter.DrawSliced(sprite, part);
  }
  const Vec2 axis = fill == Fill::kFromLeft || fill == Fill::kFromRight ? Vec2(1, 0) : Vec2(0, 1);
  // A sprite without slices is cut, not squeezed: it is drawn at full size and loses what lies
  // outside the part.
  painter.KeepOnly(HalfPlane::Through(part.min, axis), HalfPlane::Through(part.Max(), -axis));
  painter.Draw(sprite, shown);
}

void RawImage::Paint(Painter& painter, const Rect& rect) const {
  painter.DrawTiled(texture, rect, uvRect);
}

void SpriteRenderer::Paint(Painter& painter, const Rect&) const {
  if (sprite) painter.Draw(sprite, Centered({0, 0}, sprite.NativeSize()));
}

MeshRenderer::MeshRenderer() {
  takesTouches = false;
  // Starts with a material of its own, so changing it affects no other graphic until it is shared.
  material = std::make_shared<Material>();
}

void MeshRenderer::Paint(Painter& painter, const Rect& rect) const {
  if (material) {
    painter.DrawTiled(material->mainTexture, rect, {material->mainTextureOffset, {1, 1}});
  }
}
