/*
 * Decides where a raster goes and what makes way for it. A key that Get does not know comes to
 * Add, which tries the shared page, then a texture of its own, and queues the pixels for upload.
 * Both ways evict in steps of idleness when room is short. BeginFrame has to come before the first
 * Get, since it sets up the page and counts the frames.
 */
#include "engine/draw/raster/texture_cache.h"

#include <algorithm>

namespace {

// In square canvas units, of which a screen has two million: the page, and all other textures.
constexpr float kPageBudget = 8e6f, kOwnTextureBudget = 5e6f;
constexpr int kLowestPage = 512, kTallestPage = 4096;
constexpr int kLargestOnPage = 400 * 400;
// Room is made in steps, by how many frames a thing has gone undrawn.
constexpr int kIdleSteps[] = {3600, 600, 60, 1};

int PageHeightFor(float pixelsPerUnit) {
  const float height = kPageBudget * pixelsPerUnit * pixelsPerUnit / PageSpace::kWidth;
  return static_cast<int>(std::clamp<float>(height, kLowestPage, kTallestPage));
}

}  // namespace

void TextureCache::BeginFrame(float pixelsPerUnit) {
  ++frame_;
  uploads_.clear();
  if (pixelsPerUnit == pixelsPerUnit_) return;
  pixelsPerUnit_ = pixelsPerUnit;
  const int height = PageHeightFor(pixelsPerUnit);
  // Entries hold places in the old page, and last_ points into entries_, so all of them go
  // together.
  entries_.clear();
  last_ = nullptr;
  page_ = PageSpace(height);
  textures_ = {{PageSpace::kWidth, height}};
}

TextureCache::Entry& TextureCache::Add(std::uint64_t key, const Raster& raster) {
  auto [bitmap, cover] = Framed(raster);
  // An empty raster is remembered with a blank patch, so that Get need not make it again in the
  // next frame.
  if (bitmap.pixels.empty()) return entries_[key];

  const auto onPage = TakeFromPage(bitmap.width, bitmap.height);
  const int texture = onPage ? kPage : TakeOwnTexture(bitmap.width, bitmap.height);
  const PixelArea area = onPage.value_or(PixelArea{0, 0, bitmap.width, bitmap.height});
  const bool isOpaque = std::ranges::all_of(bitmap.pixels, [](Pixel p) { return p.a == 255; });
  uploads_.push_back({texture, area, std::move(bitmap)});

  // Leaves out the frame of one pixel and runs upwards: a 10 by 10 area at (0, 0) of a 100 by 100
  // texture starts at (0.01, 0.09) and has the size (0.08, -0.08).
  const Vec2 size(textures_[texture].width, textures_[texture].height);
  const Rect insideFrame{Vec2(area.x + 1, area.y + area.height - 1) / size,
                         Vec2(area.width - 2, 2 - area.height) / size};
  return entries_[key] = {{texture, cover, insideFrame, isOpaque}, area};
}

std::optional<PixelArea> TextureCache::TakeFromPage(int width, int height) {
  if (width * height > kLargestOnPage || std::max(width, height) > PageSpace::kWidth / 2) return {};
  std::optional<PixelArea> area = page_.Take(width, height);
  for (const int idleFrames : kIdleSteps) {
    if (area) break;
    Evict(true, idleFrames);
    area = page_.Take(width, height);
  }
  return area;
}

int TextureCache::TakeOwnTexture(int width, int height) {
  for (const int idleFrames : kIdleSteps) {
    float pixels = static_cast<float>(width * height);
    for (size_t i = kPage + 1; i < textures_.size(); ++i) {
      pixels += static_cast<float>(textures_[i].width * textures_[i].height);
    }
    // If even the last step frees too little, the texture is added over the budget.
    if (pixels <= kOwnTextureBudget * pixelsPerUnit_ * pixelsPerUnit_) break;
    Evict(false, idleFrames);
  }
  // Patches hold indices, so a freed slot is reused and the others stay where they are.
  auto slot = std::ranges::find(textures_, Size{});
  if (slot == textures_.end()) slot = textures_.emplace(slot);
  *slot = {width, height};
  return static_cast<int>(slot - textures_.begin());
}

void TextureCache::Evict(bool fromPage, int idleFrames) {
  last_ = nullptr;
  std::erase_if(entries_, [&](const auto& keyed) {
    const Entry& entry = keyed.second;
    const int texture = entry.patch.texture;
    // Blank entries lie below kPage and leave with those of the page. With idleFrames at 1, frame
    // 100 keeps what was drawn in frame 99, so this frame's patches stay good.
    if ((texture <= kPage) != fromPage || frame_ - entry.lastDrawn <= idleFrames) return false;
    if (texture == kPage) page_.Free(entry.area);
    if (texture > kPage) textures_[texture] = {};
    return true;
  });
}
