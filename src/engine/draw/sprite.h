// Pictures. A sprite is cheap to copy, and is rasterised only when it is first drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Picture;

class Sprite {
 public:
  Sprite() = default;

  // The SVG or PNG at art/<name>. A missing one is reported as an error and yields an empty sprite.
  static Sprite Load(std::string_view name);
  // From the bytes of a PNG, JPEG or SVG. Empty, with a warning, when they are bad or huge.
  static Sprite Decode(std::string_view bytes);

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& Name() const;
  Vec2 NativeSize() const;
  // All zero unless it is a nine-slice picture.
  Insets Slices() const;
  bool operator==(const Sprite&) const = default;

  // For the drawing. The turn is in degrees counter-clockwise.
  const Picture& Source() const;
  float Turn() const;

 private:
  friend class Atlas;
  struct Data;

  std::shared_ptr<const Data> data_;
};

class Atlas {
 public:
  Atlas() = default;
  // atlas/<name>.json. A missing one is reported as an error.
  static Atlas Load(std::string_view name);

  explicit operator bool() const { return sprites_ != nullptr; }
  // Empty when there is no sprite of that name.
  Sprite Find(std::string_view name) const;
  const std::vector<Sprite>& Sprites() const;
  int Count() const { return static_cast<int>(Sprites().size()); }

 private:
  std::shared_ptr<const std::vector<Sprite>> sprites_;
};
