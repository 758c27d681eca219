// Pixels in memory, on their way from a picture or a glyph to a texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

// The alpha is straight, not multiplied in.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The copies of a picture that effects are blended from, since the renderer has no shaders.
enum class Tone { kColored, kGray, kWhite };

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // Rows from the top.
};

// A bitmap and the rectangle that it covers, in the units of whatever it shows.
struct Raster {
  Bitmap bitmap;
  Rect cover{{0, 0}, {1, 1}};
};

inline float Brightness(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

Bitmap Toned(Bitmap bitmap, Tone tone);

// Averages down to a size that is no larger than the bitmap's own.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height);

// White, with the shape grown by `radius` pixels all round, and ceil(radius) larger on every side.
Bitmap Grown(const Bitmap& bitmap, float radius);

// Made fit for a smoothing filter: cut down to what is visible, with the colours of the rim carried
// into the clear pixels beside it, and framed by a copy of its edge that `cover` does not count.
// The bitmap is empty when nothing is visible.
Raster Framed(const Raster& raster);
