/*
 * Connects a text's settings to its cached layouts and paints the result. Each question goes
 * through TextLayout::Update, which does nothing when the text and settings are unchanged.
 * Overflows and Paint share one layout, while PreferredSize has two others, so that measuring does
 * not undo the layout for drawing.
 */
#include "engine/draw/text.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/effects.h"
#include "engine/draw/painter.h"
#include "engine/draw/text/typeface.h"

TextSettings Text::Settings(Vec2 box) const {
  return {box, fontSize, lineSpacing, bestFitMinSize, wraps, hasMarkup, fontStyle};
}

std::string Text::PlainText() const { return hasMarkup ? WithoutMarkup(text) : text; }

// With best fit on, this is true only if the text is too large even at the smallest size.
bool Text::Overflows() const { return !drawn_.Update(text, Settings(object().Size())).Fits(); }

bool Text::HasMissingGlyph() const {
  std::vector<Letter> letters;
  ReadLetters(text, hasMarkup, letters);
  return std::ranges::any_of(letters, [](const Letter& letter) {
    return letter.code > U' ' && !Typeface::Current().Has(letter.code);
  });
}

Vec2 Text::PreferredSize(float width) const {
  TextLayout& layout = width > 0 ? limited_ : unlimited_;
  // A 0 in the box is no limit: without a width nothing wraps or shrinks, and the height is always
  // free.
  return layout.Update(text, Settings({width, 0})).Size();
}

void Text::Paint(Painter& painter, const Rect& rect) const {
  const TextLayout& layout = drawn_.Update(text, Settings(rect.size));
  // The shares of the spare room that lie to the left of the text and above it.
  const Vec2 before = Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.0f;
  // Negative when the text is larger than its rectangle; centred text then sticks out equally on
  // both sides.
  const Vec2 spare = rect.size - layout.Size();
  const float top = rect.Max().y - spare.y * before.y;
  const Vec2 corner(rect.min.x + spare.x * before.x, top - layout.Size().y);
  if (!painter.Sees({corner - fontSize / 2, layout.Size() + fontSize})) return;

  const auto paintGlyphs = [&](float rim, auto colorOf) {
    for (const TextLayout::Line& line : layout.Lines()) {
      // Each line is aligned by its own width. Baselines are measured downwards from the top,
      // while y points up.
      const Vec2 start(rect.min.x + (rect.size.x - line.width) * before.x, top - line.baseline);
      for (const PlacedGlyph& glyph : layout.GlyphsOf(line)) {
        painter.DrawGlyph(glyph, start + Vec2(glyph.x, 0), rim, colorOf(glyph));
      }
    }
  };
  // Every rim first, so that none lies over a neighbouring character.
  if (const Outline* outline = painter.CurrentOutline(); outline && outline->width > 0) {
    paintGlyphs(outline->width, [outline](const Letter&) { return outline->color; });
  }
  paintGlyphs(0, [&](const Letter& letter) { return letter.color.value_or(painter.OwnColor()); });
}
