/*
 * Loads sprites and atlases by name and keeps each success for later calls, so that copies share
 * one immutable Data. An atlas builds on Sprite::Load: it takes the picture of a loaded sprite and
 * wraps it in new Data with its own name, scale and turn. Errors raised while reading a picture
 * end in Load or Decode, which report them and return an empty sprite. Most getters give a neutral
 * value for an empty sprite, but Source raises an error.
 */
#include "engine/draw/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/resources.h"
#include "engine/draw/raster/picture.h"
#include "engine/platform/json.h"

struct Sprite::Data {
  std::string name;
  std::shared_ptr<const Picture> picture;
  float scale = 1;
  float turn = 0;
};

namespace {

constexpr size_t kMostBytes = 16 << 20;

// A type of its own, to be the key for Global. The transparent std::less<> lets a string_view be
// looked up without making a string.
template <class T>
struct Loaded : std::map<std::string, T, std::less<>> {};

struct AtlasEntry {
  std::string name, picture;
  float width = 0, angle = 0;
  RECORD_FIELDS(name, picture, width, angle)
};

struct AtlasFile {
  std::vector<AtlasEntry> sprites;
  RECORD_FIELDS(sprites)
};

// For "hero#arm" this reads art/hero and takes its part "arm". An SVG is preferred to a PNG of the
// same name.
Picture ReadPicture(std::string_view name) {
  if (const size_t mark = name.find('#'); mark != std::string_view::npos) {
    return ReadPicture(name.substr(0, mark)).Part(name.substr(mark + 1));
  }
  for (const char* extension : {"svg", "png"}) {
    if (auto bytes = resources::Read(fmt::format("art/{}.{}", name, extension))) {
      return Picture(std::move(*bytes));
    }
  }
  throw Error("there is no such picture");
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  auto& loaded = Global<Loaded<Sprite>>();
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  Sprite sprite;
  try {
    sprite.data_ = std::make_shared<Data>(
        Data{std::string(name), std::make_shared<Picture>(ReadPicture(name))});
    // Reached only on success, so a name that failed is tried and reported again at the next call.
    // The key is the full name, with any part after the '#'.
    loaded.emplace(name, sprite);
  } catch (const Error& error) {
    ReportError(fmt::format("cannot load the sprite \"{}\": {}", name, error.what()));
  }
  return sprite;
}

Sprite Sprite::Decode(std::string_view bytes) {
  Sprite sprite;
  try {
    // Checked before the bytes are copied into the Picture.
    if (bytes.size() > kMostBytes) throw Error("it is too large");
    const auto picture = std::make_shared<Picture>(std::string(bytes));
    // The smallest size is enough to have every byte read.
    if (picture->Rasterize(0).pixels.empty()) throw Error("it is damaged");
    // Set last, so that any error above leaves the sprite empty. Nothing is cached here: decoding
    // the same bytes twice gives two sprites that do not compare equal.
    sprite.data_ = std::make_shared<Data>(Data{"", picture});
  } catch (const Error& error) {
    ReportWarning(fmt::format("cannot decode an image: {}", error.what()));
  }
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

Vec2 Sprite::NativeSize() const { return data_ ? Source().Size() * data_->scale : Vec2(0); }

Insets Sprite::Slices() const {
  if (!data_) return {};
  const auto [left, top, right, bottom] = Source().Slices();
  const float scale = data_->scale;
  return {left * scale, top * scale, right * scale, bottom * scale};
}

const Picture& Sprite::Source() const {
  if (!data_) throw Error("an empty sprite has no picture");
  return *data_->picture;
}

float Sprite::Turn() const { return data_ ? data_->turn : 0; }

Atlas Atlas::Load(std::string_view name) {
  auto& loaded = Global<Loaded<Atlas>>();
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

  std::string why = "there is no such file";
  const auto text = resources::Read(fmt::format("atlas/{}.json", name));
  const auto file = text ? json::Read<AtlasFile>(*text, &why) : std::nullopt;
  if (!file) {
    ReportError(fmt::format("cannot load the atlas \"{}\": {}", name, why));
    return {};
  }
  std::vector<Sprite> sprites;
  for (const AtlasEntry& entry : file->sprites) {
    Sprite sprite = Sprite::Load(entry.picture);
    // Load has already reported the failure. The atlas goes on without this sprite, so it can hold
    // fewer than the file lists.
    if (!sprite) continue;
    // A loaded sprite has scale 1, so NativeSize is the picture's own: an entry 50 wide with a
    // picture 200 wide gets 0.25. Without a width the picture keeps its size.
    const float scale = entry.width > 0 ? entry.width / sprite.NativeSize().x : 1;
    // The loaded Data also belongs to the cache, so the entry gets new Data and shares just the
    // picture.
    sprite.data_ = std::make_shared<Sprite::Data>(
        Sprite::Data{entry.name, sprite.data_->picture, scale, entry.angle});
    sprites.push_back(std::move(sprite));
  }
  Atlas atlas;
  atlas.sprites_ = std::make_shared<std::vector<Sprite>>(std::move(sprites));
  return loaded.emplace(name, atlas).first->second;
}

Sprite Atlas::Find(std::string_view name) const {
  // A linear search, in which the first of several equal names wins. Both calls of Sprites return
  // the same vector, so the iterators can be compared.
  const auto found = std::ranges::find(Sprites(), name, &Sprite::Name);
  return found == Sprites().end() ? Sprite() : *found;
}

const std::vector<Sprite>& Atlas::Sprites() const {
  static const std::vector<Sprite> none;
  return sprites_ ? *sprites_ : none;
}
