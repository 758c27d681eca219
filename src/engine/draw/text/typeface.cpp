/*
 * Measures and draws single characters with SDL_ttf. The constructor finds the file and opens it
 * on another thread; the first call that needs the font waits for that thread and takes over its
 * result. Measuring and drawing share one font object and switch its size, so whatever depends on
 * the size goes through State::At first.
 */
#include "engine/draw/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <unordered_map>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/platform/owned.h"

namespace {

// Where Debian, Arch and Fedora put it.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Bold.ttc",
};
constexpr int kSimplifiedChineseFace = 2;
// The font's own grid, at which nothing is rounded.
constexpr int kMeasuringSize = 1000;
// These are all square, and need not be read from the file to be measured.
constexpr char32_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FFF;

struct Library {
  Library() { TTF_Init(); }
  Library(const Library&) = delete;
  ~Library() { TTF_Quit(); }
};

// With a clear pixel all round, for the edges to fade into.
Bitmap FromCoverage(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w + 2, surface.h + 2, {255, 255, 255, 0});
  // Rows lie `pitch` bytes apart, which may be more than the width. Each byte is a palette index
  // that in a shaded glyph runs from background to full colour, so it serves as alpha.
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    for (int x = 0; x < surface.w; ++x) bitmap.At(x + 1, y + 1).a = row[x];
  }
  return bitmap;
}

}  // namespace

// The face is read on a thread of its own, while the window opens.
struct Typeface::State {
  // Takes in a font that nobody has asked for yet, so that `font` closes it.
  ~State() {
    if (opening.valid()) font.reset(opening.get());
  }

  TTF_Font* Font() {
    // The future is spent after one get(). A font that failed to open stays null, so later calls
    // raise the error again.
    if (opening.valid()) font.reset(opening.get());
    if (!font) throw Error("the font Noto Sans CJK Bold cannot be read");
    return font.get();
  }
  TTF_Font* At(int emPixels) {
    if (std::exchange(size, emPixels) != emPixels) TTF_SetFontSize(Font(), emPixels);
    return Font();
  }

  // First, so that it is destroyed last: the font must be closed before TTF_Quit.
  Library library;
  std::future<TTF_Font*> opening;
  Owned<TTF_Font, TTF_CloseFont> font;
  int size = kMeasuringSize;
  std::unordered_map<char32_t, float> advances;
};

Typeface& Typeface::Current() { return Global<Typeface>(); }

Typeface::Typeface() : state_(std::make_unique<State>()) {
  const auto file = std::ranges::find_if(kFontFiles, [](const char* path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
  });
  if (file == std::end(kFontFiles)) {
    throw Error("the font Noto Sans CJK Bold is missing: install the package fonts-noto-cjk");
  }
  state_->opening = std::async(std::launch::async, [path = *file] {
    TTF_Font* font = TTF_OpenFontIndex(path, kMeasuringSize, kSimplifiedChineseFace);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
  });
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const { return TTF_GlyphIsProvided32(state_->Font(), code); }

float Typeface::Advance(char32_t code) {
  // Returns without touching the font, so this does not wait for the file.
  if (code >= kFirstIdeograph && code <= kLastIdeograph) return 1;
  const auto [entry, isNew] = state_->advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(state_->At(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Raster Typeface::Rasterize(char32_t code, int emPixels, float rim) {
  TTF_Font* font = state_->At(emPixels);
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) return {};
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);

  Bitmap bitmap = FromCoverage(*surface);
  if (rim > 0) bitmap = Grown(bitmap, rim);
  const float margin = 1 + std::ceil(rim);
  const Vec2 size(bitmap.width, bitmap.height);
  // The surface reaches from the ascent, or the glyph's top if higher, down by its height: an
  // ascent of 88 and a height of 120 put its bottom at -32. With a rim of 2.5 the margin is 1 + 3,
  // so at 100 pixels to the em the lower edge is at -0.36.
  const Vec2 corner(std::min(left, 0), std::max(top, TTF_FontAscent(font)) - surface->h);
  const float em = static_cast<float>(emPixels);
  return {std::move(bitmap), {(corner - margin) / em, size / em}};
}
