/*
 * Recolours, shrinks, thickens and crops bitmaps in memory. Toned, Shrunk and Grown are
 * independent of each other, and each returns a new bitmap. Framed is a chain: it finds the
 * visible bounds, copies that part into a larger bitmap, spreads colours into the clear pixels at
 * the rim and only then copies the edge outwards. Because alpha is straight, a clear pixel still
 * has a colour, and much of the work here is to keep that colour from showing.
 */
#include "engine/draw/raster/bitmap.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

namespace {

constexpr int kOpaque = 255;

struct Bounds {
  int left, top, right, bottom;  // All inclusive.
};

// The bounds start inside out, so the first visible row replaces them all. With nothing visible,
// right stays -1, which Framed tests for.
Bounds VisibleBounds(const Bitmap& bitmap) {
  Bounds bounds{bitmap.width, bitmap.height, -1, -1};
  for (int y = 0; y < bitmap.height; ++y) {
    int left = 0, right = bitmap.width - 1;
    while (left <= right && bitmap.At(left, y).a == 0) ++left;
    // Past this check the pixel at `left` is visible, so the scan from the right stops there at
    // the latest.
    if (left > right) continue;
    while (bitmap.At(right, y).a == 0) --right;
    bounds = {std::min(bounds.left, left), std::min(bounds.top, y), std::max(bounds.right, right),
              y};
  }
  return bounds;
}

// Gives a clear pixel the colour of its most opaque neighbour. It must have all eight.
void TakeColorFromAround(Bitmap& bitmap, int x, int y) {
  Pixel best = bitmap.At(x, y);
  for (int row = y - 1; row <= y + 1; ++row) {
    for (int column = x - 1; column <= x + 1; ++column) {
      if (bitmap.At(column, row).a > best.a) best = bitmap.At(column, row);
    }
  }
  // Alpha stays 0, so a filled pixel is no source for the next one: colours travel one pixel only,
  // and working in place does no harm.
  bitmap.At(x, y) = {best.r, best.g, best.b, 0};
}

// Within a frame one pixel wide. Most clear pixels are far from any other kind, and cost one look.
void SpreadRimColors(Bitmap& bitmap) {
  for (int y = 1; y < bitmap.height - 1; ++y) {
    const auto alphas = [&](int x) {
      return bitmap.At(x, y - 1).a | bitmap.At(x, y).a | bitmap.At(x, y + 1).a;
    };
    // Slides a window of three columns, so each step reads one new column. `left` may start at 0
    // because the frame is still clear at this point.
    for (int x = 1, left = 0, here = alphas(1); x < bitmap.width - 1; ++x) {
      const int right = alphas(x + 1);
      if (bitmap.At(x, y).a == 0 && (left | here | right)) TakeColorFromAround(bitmap, x, y);
      left = std::exchange(here, right);
    }
  }
}

// The sides go first, because the whole rows copied afterwards take the corners along with them.
void CopyEdgeIntoFrame(Bitmap& bitmap) {
  const int right = bitmap.width - 1, bottom = bitmap.height - 1;
  for (int y = 1; y < bottom; ++y) {
    bitmap.At(0, y) = bitmap.At(1, y);
    bitmap.At(right, y) = bitmap.At(right - 1, y);
  }
  std::copy_n(&bitmap.At(0, 1), bitmap.width, &bitmap.At(0, 0));
  std::copy_n(&bitmap.At(0, bottom - 1), bitmap.width, &bitmap.At(0, bottom));
}

// The position is tested before any neighbour is read. The AND of five alphas is 255 only if each
// of them is 255.
bool IsDeepInside(const Bitmap& bitmap, int x, int y) {
  return x > 0 && y > 0 && x < bitmap.width - 1 && y < bitmap.height - 1 &&
         (bitmap.At(x, y).a & bitmap.At(x - 1, y).a & bitmap.At(x + 1, y).a &
          bitmap.At(x, y - 1).a & bitmap.At(x, y + 1).a) == kOpaque;
}

}  // namespace

Bitmap Toned(Bitmap bitmap, Tone tone) {
  if (tone == Tone::kColored) return bitmap;
  for (Pixel& pixel : bitmap.pixels) {
    // Pure red has a brightness of 76.245 and becomes 76. Alpha is left alone, so a white copy
    // keeps its shape.
    const float shade = tone == Tone::kGray ? Brightness(pixel.r, pixel.g, pixel.b) : kOpaque;
    pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(std::lrint(shade));
  }
  return bitmap;
}

// Each new pixel averages the area it covers. From 5 wide to 2 the step is 2.5, so the middle
// pixel counts half to either side.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height) {
  Bitmap shrunk(width, height);
  const Vec2 step = Vec2(bitmap.width, bitmap.height) / Vec2(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 from = Vec2(x, y) * step;
      // Rounding could carry the last area past the edge, where there is no pixel to read.
      const Vec2 to = glm::min(from + step, Vec2(bitmap.width, bitmap.height));
      glm::vec4 sum(0);
      for (Vec2 at = glm::floor(from); at.y < to.y; ++at.y) {
        for (at.x = std::floor(from.x); at.x < to.x; ++at.x) {
          const Vec2 overlap = glm::min(at + 1.0f, to) - glm::max(at, from);
          const Pixel pixel = bitmap.At(static_cast<int>(at.x), static_cast<int>(at.y));
          // Weighing by alpha as well as area keeps the colour of clear pixels out of the mean.
          sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * (overlap.x * overlap.y * pixel.a);
        }
      }
      if (sum.a <= 0) continue;
      // Colour is divided by the summed alpha, but alpha by the area. An opaque red pixel merged
      // with a clear one stays full red, at alpha 127.5, which rounds to 128.
      const glm::vec<4, std::uint8_t> mean(glm::vec4(Vec3(sum) / sum.a, sum.a / (step.x * step.y)) +
                                           0.5f);
      shrunk.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return shrunk;
}

Bitmap Grown(const Bitmap& bitmap, float radius) {
  const int margin = static_cast<int>(std::ceil(radius));
  const int side = 2 * margin + 1;
  // A disc is stamped round every pixel of the rim. How much of the pixel is covered tells where in
  // it the edge lies, so adding that to the disc keeps the grown edge as smooth as the original.
  std::vector<int> disc;
  for (int y = -margin; y <= margin; ++y) {
    for (int x = -margin; x <= margin; ++x) {
      // With a radius of 1.5, the entry at distance 2 is -127. A fully covered pixel adds 255 and
      // leaves 128 there, about half covered.
      disc.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * kOpaque));
    }
  }
  Bitmap grown(bitmap.width + 2 * margin, bitmap.height + 2 * margin,
               {kOpaque, kOpaque, kOpaque, 0});
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const int covered = bitmap.At(x, y).a;
      if (covered == 0) continue;
      // Such a pixel needs no disc: the way out of the shape leads through rim pixels, which stamp
      // their own.
      if (IsDeepInside(bitmap, x, y)) {
        grown.At(x + margin, y + margin).a = kOpaque;
        continue;
      }
      for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
          std::uint8_t& alpha = grown.At(x + column, y + row).a;
          // The present alpha is the lower limit, so overlapping discs keep the highest value and
          // not the last.
          alpha = std::clamp<int>(disc[row * side + column] + covered, alpha, kOpaque);
        }
      }
    }
  }
  return grown;
}

Raster Framed(const Raster& raster) {
  const Bitmap& whole = raster.bitmap;
  const Bounds visible = VisibleBounds(whole);
  if (visible.right < 0) return {};
  // One clear pixel is kept, for the edge to fade into.
  const Bounds kept{std::max(visible.left - 1, 0), std::max(visible.top - 1, 0),
                    std::min(visible.right + 1, whole.width - 1),
                    std::min(visible.bottom + 1, whole.height - 1)};
  const int width = kept.right - kept.left + 1, height = kept.bottom - kept.top + 1;

  Bitmap framed(width + 2, height + 2);
  for (int y = 0; y < height; ++y) {
    const auto row = whole.pixels.begin() + std::ptrdiff_t{kept.top + y} * whole.width;
    std::copy_n(row + kept.left, width, &framed.At(1, y + 1));
  }
  // The order matters: the frame has to copy colours that are already spread.
  SpreadRimColors(framed);
  CopyEdgeIntoFrame(framed);
  const Vec2 unit = raster.cover.size / Vec2(whole.width, whole.height);
  // Rows count from the top but the cover from its lower edge. In a bitmap 10 high whose last kept
  // row is 7, the cover starts 2 pixels up.
  const Vec2 corner(kept.left, whole.height - 1 - kept.bottom);
  return {std::move(framed), {raster.cover.min + corner * unit, Vec2(width, height) * unit}};
}
