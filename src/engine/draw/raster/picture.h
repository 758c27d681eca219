// What a sprite shows: an SVG, PNG or JPEG that can be turned into pixels at any size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/draw/raster/bitmap.h"

class Picture {
 public:
  // Reads no further than the header. Raises an error for an unknown format or a huge size.
  explicit Picture(std::string bytes);

  // The SVG with only the group `part-<name>` shown. Raises an error when there is no such group.
  Picture Part(std::string_view name) const;

  // The same for the same bytes, also after a restart.
  std::uint64_t Id() const { return id_; }
  Vec2 Size() const { return size_; }
  const Insets& Slices() const { return slices_; }
  // Light or haze, which gains nothing from more pixels than its own size has.
  bool IsSoft() const { return isSoft_; }

  // About `scale` times its size, as far as that adds detail and fits a texture. Empty when the
  // bytes turn out to be bad.
  Bitmap Rasterize(float scale) const;

 private:
  void ReadSvgHeader();
  std::string SvgAt(Vec2 pixels, int top, int rows) const;
  Bitmap RasterizeSvg(Vec2 pixels) const;

  std::string bytes_;
  std::uint64_t id_;
  Vec2 size_{0};
  Insets slices_;
  bool isSoft_ = false;
  // Of an SVG: where the root's attributes and its content begin.
  size_t attributes_ = 0, content_ = 0;
};
