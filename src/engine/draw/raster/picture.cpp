/*
 * Reads the size of a PNG, JPEG or SVG from its header and later turns the bytes into pixels at a
 * wanted scale. The constructor decodes nothing, but throws if the header gives no usable size.
 * Rasterize decodes afresh at each call and reports bad bytes with an empty bitmap instead. An SVG
 * is drawn at the wanted size, in parallel bands if it is large; other pictures are decoded whole
 * and shrunk. ReadSvgHeader sets content_, and a value above zero is how Rasterize knows an SVG.
 */
#include "engine/draw/raster/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <glm/common.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/error.h"
#include "engine/platform/owned.h"

namespace {

constexpr float kLongestSide = 4096;
constexpr size_t kNowhere = std::string_view::npos;
// A band of rows is worth a thread of its own from about this many pixels.
constexpr float kPixelsPerBand = 32 * 1024;
constexpr int kMostBands = 8;

// Gives 0 when the bytes run out, which ends as a size of zero that the constructor refuses. The
// bytes 0, 0, 2, 128 make 640.
float BigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) return 0;
  float value = 0;
  for (const char byte : bytes.substr(at, count)) value = value * 256 + std::uint8_t(byte);
  return value;
}

// The signature and the head of the first chunk take 16 bytes; width and height follow.
Vec2 PngSize(std::string_view bytes) { return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)}; }

Vec2 JpegSize(std::string_view bytes) {
  // Baseline, extended and progressive: the segments that open a frame.
  constexpr std::string_view kFrameMarkers = "\xC0\xC1\xC2";
  size_t at = 2;
  while (at + 1 < bytes.size() && bytes[at] == '\xFF') {
    if (kFrameMarkers.find(bytes[at + 1]) != kNowhere) {
      // Height comes before width in a JPEG frame, after the marker, the length and one byte of
      // precision.
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    // The length counts its own two bytes but not the marker's two: a segment at 2 with length 16
    // leads to 20. A second 0xFF is padding and is skipped singly. Either way the walk moves on,
    // even when the length is cut short and reads as 0.
    at += bytes[at + 1] == '\xFF' ? 1 : 2 + static_cast<size_t>(BigEndian(bytes, at + 2, 2));
  }
  return Vec2(0);
}

// What follows the opening quote of an attribute.
std::istringstream Attribute(std::string_view tag, std::string_view name) {
  // White space before the name and the equals sign after it keep "width" from matching inside
  // "stroke-width". The stream runs on past the closing quote, but reading a number stops there,
  // so "640px" gives 640.
  for (size_t at = tag.find(name); at != kNowhere; at = tag.find(name, at + 1)) {
    const size_t value = at + name.size() + 2;
    if (at > 0 && std::isspace(std::uint8_t(tag[at - 1])) && value < tag.size() &&
        tag[value - 2] == '=') {
      return std::istringstream(std::string(tag.substr(value)));
    }
  }
  return {};
}

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Pixel is four bytes in the order r, g, b, a, and this format has that order on any machine. Null
// passes through.
Surface InRgba(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

Bitmap ToBitmap(Surface surface) {
  surface = InRgba(std::move(surface));
  if (!surface) return {};
  Bitmap bitmap;
  bitmap.width = surface->w;
  bitmap.height = surface->h;
  const auto* pixels = static_cast<const Pixel*>(surface->pixels);
  bitmap.pixels.assign(pixels, pixels + std::ptrdiff_t{surface->w} * surface->h);
  return bitmap;
}

// The stream reads the bytes in place, so they must outlive it. The text from SvgAt is a
// temporary, which lasts just until the end of the statement that loads it.
Owned<SDL_RWops, SDL_RWclose> Stream(std::string_view bytes) {
  return Owned<SDL_RWops, SDL_RWclose>(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

}  // namespace

// The id hashes the member, as the parameter has been moved from by then. PatchOf builds its
// texture key from it, so equal bytes lead to the same textures.
Picture::Picture(std::string bytes)
    : bytes_(std::move(bytes)), id_(std::hash<std::string>()(bytes_)) {
  if (bytes_.starts_with("\x89PNG")) {
    size_ = PngSize(bytes_);
  } else if (bytes_.starts_with("\xFF\xD8")) {
    size_ = JpegSize(bytes_);
  } else {
    ReadSvgHeader();
  }
  if (size_.x < 1 || size_.y < 1) throw Error("it has no size");
  if (size_.x > kLongestSide || size_.y > kLongestSide) throw Error("it is too large");
}

void Picture::ReadSvgHeader() {
  constexpr std::string_view kRoot = "<svg";
  const size_t root = bytes_.find(kRoot);
  // Without a root, this search starts at npos and finds nothing either, so one check covers both
  // cases.
  const size_t end = bytes_.find('>', root);
  if (end == kNowhere) throw Error("it is not a PNG, a JPEG or an SVG");
  attributes_ = root + kRoot.size();
  content_ = end + 1;
  const std::string_view tag = std::string_view(bytes_).substr(root, end - root);
  Attribute(tag, "width") >> size_.x;
  Attribute(tag, "height") >> size_.y;
  Attribute(tag, "data-slice") >> slices_.left >> slices_.top >> slices_.right >> slices_.bottom;
  Attribute(tag, "data-soft") >> std::boolalpha >> isSoft_;
}

Picture Picture::Part(std::string_view name) const {
  constexpr std::string_view kAnyPart = "<g id=\"part-";
  const std::string_view svg = bytes_;
  // The closing quote is part of the search, so "arm" does not find "arm-left".
  const size_t part = svg.find(fmt::format("{}{}\"", kAnyPart, name));
  if (part == kNowhere) throw Error("its drawing has no such part");
  // The part ends where the next one starts. After the last part that search gives npos, and the
  // closing tag is the smaller. All that precedes the first part is kept, with the root tag and
  // its size.
  const size_t end = std::min(svg.find(kAnyPart, part + 1), svg.rfind("</svg>"));
  return Picture(
      fmt::format("{}{}</svg>", svg.substr(0, svg.find(kAnyPart)), svg.substr(part, end - part)));
}

// The root becomes a group under a new one, so that each axis lands on a whole number of pixels.
// The band of rows from `top` down is all that is drawn.
std::string Picture::SvgAt(Vec2 pixels, int top, int rows) const {
  const std::string_view svg = bytes_;
  const std::string_view tag = svg.substr(attributes_, content_ - attributes_);
  // Without a viewBox the reads fail at once and leave these defaults as they are.
  Rect view{{0, 0}, size_};
  Attribute(tag, "viewBox") >> view.min.x >> view.min.y >> view.size.x >> view.size.y;
  // Pixels per unit of the view: 250 pixels over a view 100 wide give 2.5. The shift by `top`
  // stands outside the scaling, so it counts in pixels.
  const Vec2 scale = pixels / glm::max(view.size, 1.0f);
  return fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate(0,{})">)svg"
                     R"svg(<g transform="scale({},{}) translate({},{})"><g{})svg",
                     pixels.x, rows, -top, scale.x, scale.y, -view.min.x, -view.min.y,
                     svg.substr(attributes_));
}

// A large SVG takes long enough to keep a start or an opening waiting, so its bands of rows are
// drawn at once, on threads of their own.
Bitmap Picture::RasterizeSvg(Vec2 pixels) const {
  const int width = static_cast<int>(pixels.x), height = static_cast<int>(pixels.y);
  const int threads = static_cast<int>(std::thread::hardware_concurrency());
  // 512 by 256 pixels make four bands if there are as many threads. The thread count may be
  // reported as 0, which the inner clamp turns into 1.
  const int bands = std::clamp(static_cast<int>(pixels.x * pixels.y / kPixelsPerBand), 1,
                               std::clamp(threads, 1, kMostBands));
  if (bands == 1) return ToBitmap(Surface(IMG_LoadSVG_RW(Stream(SvgAt(pixels, 0, height)).get())));

  // Null when the bytes turn out to be bad.
  const auto drawBand = [&](int band) {
    // Each band ends where the next begins, so no row is lost to rounding: a height of 10 in three
    // bands gives 3, 3 and 4 rows.
    const int top = height * band / bands, rows = height * (band + 1) / bands - top;
    Surface surface = InRgba(Surface(IMG_LoadSVG_RW(Stream(SvgAt(pixels, top, rows)).get())));
    return surface && surface->w == width && surface->h == rows ? std::move(surface) : Surface();
  };
  // The threads use locals of this function by reference. A future from std::async waits for its
  // thread when destroyed, so none outlives them, even if something throws.
  std::vector<std::future<Surface>> others;
  for (int band = 1; band < bands; ++band) {
    others.push_back(std::async(std::launch::async, drawBand, band));
  }
  Bitmap whole;
  whole.pixels.reserve(static_cast<size_t>(width) * height);
  bool isWhole = true;
  const auto add = [&](const Surface& rows) {
    isWhole = isWhole && rows;
    if (!isWhole) return;
    const auto* first = static_cast<const Pixel*>(rows->pixels);
    whole.pixels.insert(whole.pixels.end(), first, first + std::ptrdiff_t{width} * rows->h);
  };
  // The calling thread draws the first band itself. The bands are added from the top down,
  // whichever finishes first, and one bad band voids the whole.
  add(drawBand(0));
  for (std::future<Surface>& other : others) add(other.get());
  if (!isWhole) return {};
  whole.width = width;
  whole.height = height;
  return whole;
}

Bitmap Picture::Rasterize(float scale) const {
  const bool isSvg = content_ > 0;
  // An SVG may grow until its longer side is 4094, so one of 100 by 50 stops at 4094 by 2047.
  // Other pictures are not enlarged, which Shrunk relies on.
  const float mostScale = isSvg ? (kLongestSide - 2) / std::max(size_.x, size_.y) : 1;
  const Vec2 pixels = glm::max(glm::round(size_ * std::min(scale, mostScale)), 1.0f);
  if (isSvg) return RasterizeSvg(pixels);

  Bitmap whole = ToBitmap(Surface(IMG_Load_RW(Stream(bytes_).get(), 0)));
  // Catches a failed decode, which is 0 by 0, as well as a header that disagrees with the pixels.
  if (Vec2(whole.width, whole.height) != size_) return {};
  if (pixels == size_) return whole;
  return Shrunk(whole, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}
