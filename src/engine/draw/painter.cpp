// The painter: the coats that make up a graphic's effects, and their colours.
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/draw/effects.h"
#include "engine/draw/graphic.h"

namespace {

constexpr float kInvisible = 0.5f / 255;
constexpr float kShineAlpha = 0.75f;
constexpr Vec2 kShineDirection{0.9f, -0.436f};

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float GraynessOf(const Material& material) {
  if (material.shader == Material::kGrayShader) return 1;
  const auto ratio = material.floats.find(Material::kGrayRatio);
  return ratio == material.floats.end() ? 0 : ratio->second;
}

// The alpha of a coat under one that takes `share` of `alpha`, so that together they have `alpha`.
float AlphaBeneath(float alpha, float share) {
  if (share <= 0) return alpha;
  return share >= 1 ? 0 : alpha * (1 - share) / (1 - alpha * share);
}

}  // namespace

const Painter::Coat Painter::kPlainCoat;

Placement Placement::Of(Vec2 origin, float degrees, Vec2 scale) {
  const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  return {along * scale.x, Vec2(-along.y, along.x) * scale.y, origin};
}

void Painter::Paint(const Sighting& sighting) {
  const Look& look = sighting.look;
  const Material* material = sighting.graphic->material.get();
  toPixels_ = sighting.toPixels;
  clip_ = sighting.clip;
  outline_ = look.outline;
  const Color color =
      material ? sighting.graphic->color * material->color : sighting.graphic->color;
  const float alpha = std::min(look.alpha * color.a, 1.0f);
  color_ = color.WithAlpha(1);

  float gray = std::max(look.gray, material ? GraynessOf(*material) : 0), flat = 0;
  if (const ColorEffect* effect = look.colorEffect) {
    float& share = effect->mode == ColorEffect::Mode::kGray ? gray : flat;
    share = std::max(share, effect->factor);
  }

  if (look.shadow) {
    toPixels_.origin = toPixels_ * look.shadow->offset;
    Apply({Tone::kWhite, alpha, look.shadow->color}, sighting);
    toPixels_ = sighting.toPixels;
  }
  const float beneathFlat = AlphaBeneath(alpha, flat);
  Apply({Tone::kColored, AlphaBeneath(beneathFlat, gray)}, sighting);
  if (gray > 0) Apply({Tone::kGray, beneathFlat * std::min(gray, 1.0f)}, sighting);
  if (flat > 0) {
    Apply({Tone::kWhite, alpha * std::min(flat, 1.0f), look.colorEffect->color.WithAlpha(1)},
          sighting);
  }
  if (look.shine) ApplyShine(*look.shine, alpha, sighting);
}

void Painter::Apply(const Coat& coat, const Sighting& sighting) {
  if (!(coat.alpha > kInvisible)) return;
  // The coat is the caller's, so it is let go however the graphic's painting ends.
  coat_ = &coat;
  const struct Wearing {
    const Coat*& worn;
    ~Wearing() { worn = &kPlainCoat; }
  } wearing{coat_};
  cuts_.reset();
  sighting.graphic->Paint(*this, sighting.rect);
}

// The band is two ramps that meet at its brightest line.
void Painter::ApplyShine(const Shine& shine, float alpha, const Sighting& sighting) {
  const Vec2 extent = glm::abs(sighting.rect.size * kShineDirection);
  const float across = extent.x + extent.y;
  const float halfWidth = across * shine.width / 2;
  if (halfWidth <= 0) return;
  const float path = across + 2 * halfWidth;
  // Just after it sets out and just before it is gone, the band shows too faintly to be seen, and
  // painting it would cost a white copy of the picture.
  const float depth = std::min(shine.Progress(), 1 - shine.Progress()) * path / halfWidth;
  if (!(alpha * kShineAlpha * std::min(depth, 1.0f) > kInvisible)) return;
  const float travelled = (shine.Progress() - 0.5f) * path;
  const Vec2 brightest = sighting.rect.Center() + kShineDirection * travelled;
  for (const float side : {-1.0f, 1.0f}) {
    HalfPlane ramp = HalfPlane::Through(brightest, kShineDirection * side / halfWidth);
    ramp.offset += 1;
    Apply({Tone::kWhite, alpha * kShineAlpha, kWhite, ramp}, sighting);
  }
}

Pixel Painter::Shade(const Color& color) const {
  Color shown = color;
  if (coat_->tone == Tone::kWhite) shown = coat_->flat.WithAlpha(coat_->flat.a * color.a);
  if (coat_->tone == Tone::kGray) {
    shown.r = shown.g = shown.b = Brightness(shown.r, shown.g, shown.b);
  }
  const auto byte = [](float share) {
    return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(shown.r), byte(shown.g), byte(shown.b), byte(shown.a * coat_->alpha)};
}

Pixel Painter::ShadeTinted(const Color& tint) const { return Shade(color_ * tint); }
