// The painter: quads. They are cut here rather than by the renderer, so a clip costs no draw call.
#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"
#include "engine/draw/raster/texture_cache.h"

namespace {

// A convex polygon: a quad, and what cutting leaves of it.
class Polygon {
 public:
  explicit Polygon(const Mesh::Quad& quad) { std::ranges::copy(quad, corners_.begin()); }

  std::span<Vertex> Corners() { return {corners_.data(), count_}; }

  // Walks the edges, keeps the corners on the wanted side and adds one where an edge crosses the
  // line. A convex polygon gains at most one corner per cut. Once nothing is left, later cuts and
  // AddTo see zero corners and do nothing.
  void KeepOnly(const HalfPlane& side) {
    const std::array before = corners_;
    const size_t count = std::exchange(count_, 0);
    for (size_t i = 0; i < count && count_ + 2 <= corners_.size(); ++i) {
      const Vertex &from = before[i], &to = before[(i + 1) % count];
      const float here = side.ValueAt(from.position), there = side.ValueAt(to.position);
      if (here >= 0) corners_[count_++] = from;
      if ((here >= 0) == (there >= 0)) continue;
      // The signs differ here, so the divisor is not zero: values of 3 and -1 give 0.75. Only
      // alpha is blended, since QuadOf gives all corners one colour and FadeAlong changes nothing
      // but alpha.
      const float share = here / (here - there);
      Pixel color = from.color;
      color.a = static_cast<std::uint8_t>(glm::mix<float>(from.color.a, to.color.a, share));
      corners_[count_++] = {glm::mix(from.position, to.position, share), color,
                            glm::mix(from.uv, to.uv, share)};
    }
  }

  void KeepInside(const PixelBox& box) {
    for (const Vec2 axis : {Vec2(1, 0), Vec2(0, 1)}) {
      KeepOnly(HalfPlane::Through(box.min, axis));
      KeepOnly(HalfPlane::Through(box.max, -axis));
    }
  }

  // Cuts at 0 and at 1 before it scales alpha, so that the new corners sit at the very ends of the
  // ramp. The clamp takes up rounding there.
  void FadeAlong(const HalfPlane& ramp) {
    KeepOnly(ramp);
    KeepOnly({-ramp.normal, 1 - ramp.offset});
    for (Vertex& corner : Corners()) {
      const float share = std::clamp(ramp.ValueAt(corner.position), 0.0f, 1.0f);
      corner.color.a = static_cast<std::uint8_t>(corner.color.a * share);
    }
  }

  void AddTo(Mesh& mesh, int texture) const {
    // A fan from corner 0. Five corners give the quads 0 1 2 3 and 0 3 4 4: an odd count repeats
    // the last corner.
    for (size_t i = 1; i + 1 < count_; i += 2) {
      mesh.Add(texture,
               {corners_[0], corners_[i], corners_[i + 1], corners_[std::min(i + 2, count_ - 1)]});
    }
  }

 private:
  // Four corners and up to eight cuts (two of cuts_, two of the ramp, four of the clip) make 12,
  // and KeepOnly wants room for two more at each edge.
  std::array<Vertex, 14> corners_{};
  size_t count_ = 4;
};

Mesh::Quad QuadOf(const Rect& rect, const Placement& placement, const Rect& uv, Pixel color) {
  const Vec2 corner = placement * rect.min;
  const Vec2 along = placement.x * rect.size.x, up = placement.y * rect.size.y;
  return {{{corner, color, uv.min},
           {corner + along, color, {uv.Max().x, uv.min.y}},
           {corner + along + up, color, uv.Max()},
           {corner + up, color, {uv.min.x, uv.Max().y}}}};
}

}  // namespace

bool Painter::FillsScreen(const Rect& rect, const Placement& toPixels) const {
  constexpr float kRounding = 0.01f;
  const PixelBox screen{screen_.min + kRounding, screen_.max - kRounding};
  // The box around a turned rectangle is larger than the rectangle itself, so it would prove
  // nothing.
  const bool isUpright = toPixels.x.y == 0 && toPixels.y.x == 0;
  return isUpright && !cuts_ && !coat_->ramp && clip_.Holds(screen) &&
         PixelBox::Around(rect, toPixels).Holds(screen);
}

void Painter::AddQuad(int texture, const Rect& uv, const Rect& rect, const Placement* inner,
                      Pixel color) {
  const Placement toPixels = inner ? toPixels_ * *inner : toPixels_;
  const PixelBox box = PixelBox::Around(rect, toPixels);
  if (texture == Patch::kBlank || color.a == 0 || !box.Meets(clip_)) return;

  const bool isInside = clip_.Holds(box);
  if (isInside && !cuts_ && !coat_->ramp) {
    return mesh_.Add(texture, QuadOf(rect, toPixels, uv, color));
  }

  // The cuts and the ramp are in the graphic's own units, the clip in pixels. The polygon
  // therefore moves to pixels after the first two and before the last.
  Polygon polygon(QuadOf(rect, inner ? *inner : Placement{}, uv, color));
  if (cuts_) {
    for (const HalfPlane& cut : *cuts_) polygon.KeepOnly(cut);
  }
  if (coat_->ramp) polygon.FadeAlong(*coat_->ramp);
  for (Vertex& corner : polygon.Corners()) corner.position = toPixels_ * corner.position;
  if (!isInside) polygon.KeepInside(clip_);
  polygon.AddTo(mesh_, texture);
}
