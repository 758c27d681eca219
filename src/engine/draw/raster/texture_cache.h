// Keeps rasterised sprites and glyphs in textures. The small ones share one page, so that they are
// drawn in one call; a large one has a texture to itself. What has not been drawn for longest makes
// way when room runs out. It only plans: the display owns the real textures.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/raster/bitmap.h"
#include "engine/draw/raster/page_space.h"

// Where a raster has gone.
struct Patch {
  static constexpr int kBlank = -1;

  int texture = kBlank;
  Rect cover;  // See Raster::cover.
  Rect uv;     // Starts at the bottom left of the raster, so its height is negative.
  bool isOpaque = false;
};

class TextureCache {
 public:
  // All zero for a texture that is no longer needed.
  struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
  };
  struct Upload {
    int texture;
    PixelArea area;
    Bitmap bitmap;
  };

  TextureCache() = default;
  // A copy would remember an entry of the original.
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Starts afresh when the scale has changed, since nothing has the right size any more.
  void BeginFrame(float pixelsPerUnit);

  // Good until the next frame begins. `make` returns the Raster, if the key is not known.
  template <class Make>
  const Patch& Get(std::uint64_t key, Make make) {
    // Most frames ask for the same raster many times in a row.
    if (!last_ || lastKey_ != key) {
      const auto found = entries_.find(key);
      last_ = found != entries_.end() ? &found->second : &Add(key, make());
      lastKey_ = key;
    }
    last_->lastDrawn = frame_;
    return last_->patch;
  }

  const std::vector<Size>& Textures() const { return textures_; }
  // What this frame has added.
  const std::vector<Upload>& Uploads() const { return uploads_; }

 private:
  static constexpr int kPage = 0;

  struct Entry {
    Patch patch;
    PixelArea area;
    long long lastDrawn = 0;
  };

  Entry& Add(std::uint64_t key, const Raster& raster);
  std::optional<PixelArea> TakeFromPage(int width, int height);
  int TakeOwnTexture(int width, int height);
  void Evict(bool fromPage, int idleFrames);

  float pixelsPerUnit_ = 0;
  long long frame_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  // What Get found last. Only an eviction or a fresh start removes entries.
  std::uint64_t lastKey_ = 0;
  Entry* last_ = nullptr;
  PageSpace page_;
  std::vector<Size> textures_;
  std::vector<Upload> uploads_;
};
