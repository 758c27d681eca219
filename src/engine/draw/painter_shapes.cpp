// The painter: sprites and glyphs, and the size at which each is rasterised.
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"
#include "engine/draw/raster/picture.h"
#include "engine/draw/raster/texture_cache.h"
#include "engine/draw/text/text_layout.h"
#include "engine/draw/text/typeface.h"

namespace {

constexpr float Squared(float value) { return value * value; }

// Up to this, a zoom counts as none: a pop, a press, a pulse or an overshoot rasterises nothing.
constexpr float kMostRestingZoom = 1.2f;
// Small things get more pixels than they cover, which keeps them sharp between two pixels and at an
// angle. Large ones get just enough.
constexpr float kSmallSprite = 200, kSmallGlyph = 56;
constexpr float kSmallSpriteDetail = 1.25f, kSmallGlyphDetail = 1.4f, kLargeDetail = 0.95f;
constexpr int kLowestLevel = -12, kHighestLevel = 16;
constexpr int kLowestGlyphLevel = 6, kHighestGlyphLevel = 18;

constexpr float kBoldRim = 0.018f;  // In ems.
constexpr Vec2 kGlyphReach{3, 2};   // From the pen, in ems.
constexpr float kItalicSlant = 0.2f;
constexpr float kRimStepsPerPixel = 2, kWidestRim = 64;
constexpr float kMostTiles = 4096;
constexpr std::uint64_t kPlainKey = 0, kSpriteKey = 1, kGlyphKey = 2;

// Rasters come in levels, each √2 times as large as the last; level 0 has the scale 1. What is
// being enlarged takes every second level only, so that a tween passes few. Squares spare the
// roots.
int LevelFor(float squaredScale, float squaredZoom) {
  const bool rests = squaredZoom < Squared(kMostRestingZoom);
  const float needed = squaredScale * (rests ? 1 : squaredZoom);
  const int level = std::clamp(std::ilogb(needed), -100, 100) + 1;
  return rests ? level : level + (level & 1);
}

float ScaleOf(int level) { return std::exp2(static_cast<float>(level) / 2); }

// Where the nine slices meet along one axis.
std::array<float, 4> Stops(float from, float length, float before, float after) {
  return {from, from + before, from + length - after, from + length};
}

Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int x, int y) {
  return {{xs[x], ys[y]}, {xs[x + 1] - xs[x], ys[y + 1] - ys[y]}};
}

}  // namespace

float Painter::SquaredZoom(const Placement& toPixels) const {
  return std::max(glm::dot(toPixels.x, toPixels.x), glm::dot(toPixels.y, toPixels.y)) /
         Squared(pixelsPerUnit_);
}

const Patch& Painter::PatchOf(const Sprite& sprite, Vec2 drawnSize, const Placement& toPixels) {
  if (!sprite) {
    return textures_.Get(kPlainKey, [] { return Raster{Bitmap(1, 1, {255, 255, 255, 255})}; });
  }
  const Picture& picture = sprite.Source();
  const Vec2 size = glm::abs(drawnSize), stretch = size / picture.Size();
  const bool isSmall = std::max(size.x, size.y) * pixelsPerUnit_ < kSmallSprite;
  const float scale =
      std::max(stretch.x, stretch.y) * (isSmall ? kSmallSpriteDetail : kLargeDetail);
  const int level = std::clamp(LevelFor(Squared(scale), SquaredZoom(toPixels)), kLowestLevel,
                               picture.IsSoft() ? 0 : kHighestLevel);
  const std::uint64_t key = picture.Id() << 10 | (level - kLowestLevel) << 4 |
                            static_cast<int>(coat_->tone) << 2 | kSpriteKey;
  return textures_.Get(key, [&] {
    return Raster{Toned(picture.Rasterize(ScaleOf(level) * pixelsPerUnit_), coat_->tone)};
  });
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color tint, const Placement& placement) {
  const Placement toPixels = toPixels_ * placement;
  Placement fromUnit{{rect.size.x, 0}, {0, rect.size.y}, rect.min};
  if (const float turn = sprite.Turn(); turn != 0) {
    const Vec2 native = sprite.NativeSize();
    fromUnit = Placement::Of(rect.Center(), 0, rect.size / native) *
               Placement::Of({0, 0}, turn, native) * Placement{.origin = Vec2(-0.5f)};
  }
  if (!PixelBox::Around({{0, 0}, {1, 1}}, toPixels * fromUnit).Meets(clip_)) return;
  const Patch& patch = PatchOf(sprite, rect.size, toPixels);
  const Placement inner = placement * fromUnit;
  const Pixel color = ShadeTinted(tint);
  // A full-screen page spares the renderer all that lies behind it.
  if (patch.isOpaque && color.a == 255 && FillsScreen(patch.cover, toPixels_ * inner)) {
    mesh_.Clear();
  }
  AddQuad(patch.texture, patch.uv, patch.cover, &inner, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect) {
  const auto [left, top, right, bottom] = sprite.Slices();
  if (left + top + right + bottom == 0) return Draw(sprite, rect);
  if (rect.size.x <= 0 || rect.size.y <= 0 || !Sees(rect)) return;

  // Both axes shrink alike, which keeps round corners round.
  const Vec2 room = rect.size / glm::max(Vec2(left + right, top + bottom), 1.0f);
  const float fit = std::min({1.0f, room.x, room.y});
  const Vec2 native = sprite.NativeSize();
  const Patch& patch = PatchOf(sprite, native * std::max(fit, 0.5f), toPixels_);
  const auto xs = Stops(rect.min.x, rect.size.x, left * fit, right * fit);
  const auto ys = Stops(rect.min.y, rect.size.y, bottom * fit, top * fit);
  const auto us = Stops(0, 1, left / native.x, right / native.x);
  const auto vs = Stops(0, 1, bottom / native.y, top / native.y);
  const Pixel color = ShadeTinted();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) AddWindow(patch, Cell(us, vs, x, y), Cell(xs, ys, x, y), color);
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const Rect& window) {
  const Vec2 span = glm::abs(window.size);
  if (!sprite || !(span.x * span.y > 0)) return Draw(sprite, rect);
  if (!Sees(rect) || (span.x + 1) * (span.y + 1) > kMostTiles) return;
  // A window of negative size mirrors the sprite.
  const Vec2 mirrored = glm::step(window.size, Vec2(0));
  const Rect target{rect.min + rect.size * mirrored, rect.size * glm::sign(window.size)};
  const Vec2 start = glm::fract(window.min + window.size * mirrored);

  const Patch& patch = PatchOf(sprite, rect.size / span, toPixels_);
  const Pixel color = ShadeTinted();
  for (Vec2 tile(0); tile.y < start.y + span.y; ++tile.y) {
    for (tile.x = 0; tile.x < start.x + span.x; ++tile.x) {
      AddWindow(patch, {start - tile, span}, target, color);
    }
  }
}

void Painter::AddWindow(const Patch& patch, const Rect& window, const Rect& rect, Pixel color) {
  const Vec2 from = glm::max(window.min, patch.cover.min);
  const Vec2 size = glm::min(window.Max(), patch.cover.Max()) - from;
  if (size.x <= 0 || size.y <= 0) return;
  const auto within = [&](const Rect& source, const Rect& target) {
    const Vec2 scale = target.size / source.size;
    return Rect{target.min + (from - source.min) * scale, size * scale};
  };
  AddQuad(patch.texture, within(patch.cover, patch.uv), within(window, rect), nullptr, color);
}

void Painter::DrawGlyph(const PlacedGlyph& glyph, Vec2 pen, float rim, Color color) {
  // A text from the service may run far off the screen, and rasterising all of it would stall.
  const Vec2 reach = kGlyphReach * glyph.size + rim;
  if (!Sees({pen - reach, 2.0f * reach})) return;

  const float em = glyph.size * pixelsPerUnit_;
  const float detail = em < kSmallGlyph ? kSmallGlyphDetail : kLargeDetail;
  const int level = std::clamp(LevelFor(Squared(em * detail), SquaredZoom(toPixels_)),
                               kLowestGlyphLevel, kHighestGlyphLevel);
  const int emPixels = (level & 1 ? 181 : 128) << level / 2 >> 7;  // 181 / 128 is √2.
  const float rimPixels = (rim / glyph.size + (glyph.isBold ? kBoldRim : 0)) * emPixels;
  // NOLINTBEGIN(bugprone-incorrect-roundings): never negative, and lround is a call per glyph.
  const int rimSteps =
      static_cast<int>(std::clamp(rimPixels, 0.0f, kWidestRim) * kRimStepsPerPixel + 0.5f);
  // NOLINTEND(bugprone-incorrect-roundings)

  const std::uint64_t key =
      std::uint64_t{glyph.code} << 18 | rimSteps << 8 | level << 2 | kGlyphKey;
  const Patch& patch = textures_.Get(key, [&] {
    return Typeface::Current().Rasterize(glyph.code, emPixels, rimSteps / kRimStepsPerPixel);
  });
  const Placement fromEms{
      {glyph.size, 0}, {glyph.isItalic ? glyph.size * kItalicSlant : 0, glyph.size}, pen};
  AddQuad(patch.texture, patch.uv, patch.cover, &fromEms, Shade(color));
}
