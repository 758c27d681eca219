// Breaks a text into lines and gives each character its place. All in canvas units, so the result
// is the same in every window.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/draw/text/markup.h"

struct FontStyle {
  bool isBold = false, isItalic = false;
  bool operator==(const FontStyle&) const = default;
};

struct TextSettings {
  Vec2 box{0};  // A side of 0 sets no limit.
  float fontSize = 0, lineSpacing = 1, bestFitMinSize = 0;
  bool wraps = true, hasMarkup = true;
  FontStyle style;
  bool operator==(const TextSettings&) const = default;
};

// Its size is the one that it is drawn at.
struct PlacedGlyph : Letter {
  float x = 0;  // From the start of its line.
};

class TextLayout {
 public:
  struct Line {
    size_t first, count;  // Of the glyphs, among which there are no spaces.
    float width;
    float baseline;  // Down from the top of the first line.
  };

  // Does nothing when neither has changed.
  const TextLayout& Update(const std::string& text, const TextSettings& settings);

  std::span<const Line> Lines() const { return lines_; }
  std::span<const PlacedGlyph> GlyphsOf(const Line& line) const {
    return std::span(glyphs_).subspan(line.first, line.count);
  }
  Vec2 Size() const { return size_; }
  bool Fits() const;

 private:
  void FitBest();
  void Arrange(float fontSize);
  size_t EndOfLine(size_t start) const;
  void AddLine(std::span<const Letter> letters);
  float SizeOf(const Letter& letter) const;
  float AdvanceOf(const Letter& letter) const;

  std::string text_;
  TextSettings settings_;
  std::vector<Letter> letters_;
  float fontSize_ = 0;  // After best fit.
  std::vector<PlacedGlyph> glyphs_;
  std::vector<Line> lines_;
  Vec2 size_{0};
};
