// Words on screen, with the markup <color=red>, <color=#FFD24A>, <size=40>, <b> and <i>.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/graphic.h"
#include "engine/draw/text/text_layout.h"

// clang-format off
enum class Align {
  kTopLeft, kTop, kTopRight,
  kLeft, kCenter, kRight,
  kBottomLeft, kBottom, kBottomRight,
};
// clang-format on

// How far rightwards and downwards an alignment lies: 0, 0.5 or 1.
inline Vec2 AlignShares(Align align) {
  return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) * 0.5f;
}

// A typeface by name. Every name is drawn with the one face that the game has.
struct Font {
  std::string name;
  SharedMaterial material;
  bool operator==(const Font&) const = default;
};

// Laid out again only when a setting or the rectangle has changed.
class Text : public Graphic {
 public:
  Text() { takesTouches = false; }

  std::string text;
  Font font;
  float fontSize = 36;
  FontStyle fontStyle;
  Align align = Align::kCenter;
  float lineSpacing = 1;
  bool wraps = true;
  bool hasMarkup = true;
  // Above 0: shrinks from fontSize, as far as this, until the text fits its rectangle.
  float bestFitMinSize = 0;

  // Without the markup. Broken markup counts as plain text.
  std::string PlainText() const;
  bool Overflows() const;
  bool HasMissingGlyph() const;

  Vec2 PreferredSize(float width = 0) const override;
  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  TextSettings Settings(Vec2 box) const;

  // A layout may ask for both preferred sizes in every frame, so each has a cache of its own.
  mutable Transient<TextLayout> drawn_, unlimited_, limited_;
};

// Text in the world: one that neither wraps nor needs a canvas.
class TextMesh : public Text {
 public:
  TextMesh() { wraps = false; }
};
