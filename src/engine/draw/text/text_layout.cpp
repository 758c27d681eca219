/*
 * Breaks a text into lines and places its glyphs, with x from the start of the line and baselines
 * downwards from the top. Update reads the letters once, then Arrange lays them out, again for
 * every size that FitBest tries. EndOfLine chooses the breaks and AddLine places the glyphs; both
 * measure with AdvanceOf, so that they agree on widths.
 */
#include "engine/draw/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/text/typeface.h"

namespace {

// In ems. Ideographs and digits both have their middle this far above the baseline.
constexpr float kLineHeight = 1.2f, kMiddle = 0.38f;
constexpr float kBoldWidening = 0.03f;
// A box that was sized to its text still holds it after rounding.
constexpr float kSlack = 0.05f;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉」』】〕”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔“‘￥¥$([{";
constexpr char32_t kFirstIdeographic = 0x2E80;

bool IsAmong(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }
bool IsSpace(char32_t code) { return code <= U' ' || code == U'\u3000'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // This comes first, so that a closing mark does not begin a line even after a space. A break
  // before a space is refused too, which leaves spaces at the end of the line, where Arrange trims
  // them.
  if (IsSpace(after) || IsAmong(kNeverFirst, after) || IsAmong(kNeverLast, before)) return false;
  return IsSpace(before) || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

}  // namespace

const TextLayout& TextLayout::Update(const std::string& text, const TextSettings& settings) {
  if (settings == settings_ && text == text_) return *this;
  text_ = text;
  settings_ = settings;
  ReadLetters(text, settings.hasMarkup, letters_);
  for (Letter& letter : letters_) {
    // A tag can add bold or italic to the text's own style but cannot take it away.
    letter.isBold |= settings.style.isBold;
    letter.isItalic |= settings.style.isItalic;
  }
  Arrange(settings.fontSize);
  if (settings.bestFitMinSize > 0 && settings.bestFitMinSize < settings.fontSize && !Fits()) {
    FitBest();
  }
  return *this;
}

bool TextLayout::Fits() const {
  const Vec2 box = settings_.box;
  return (box.x <= 0 || size_.x <= box.x + kSlack) && (box.y <= 0 || size_.y <= box.y + kSlack);
}

// The largest whole size that fits, else the smallest allowed.
void TextLayout::FitBest() {
  float best = settings_.bestFitMinSize, tooLarge = settings_.fontSize;
  while (true) {
    // The middle of the whole sizes still open. From 10 to 36, if 28 is the largest that fits, it
    // tries 23, 29, 26, 27 and 28, and then gets 28 again and stops.
    const float size = std::ceil((std::floor(best) + std::ceil(tooLarge) - 1) / 2);
    if (size <= best || size >= tooLarge) break;
    Arrange(size);
    (Fits() ? best : tooLarge) = size;
  }
  // The last size tried may have been too large, so the best one is laid out again.
  Arrange(best);
}

void TextLayout::Arrange(float fontSize) {
  fontSize_ = fontSize;
  glyphs_.clear();
  lines_.clear();
  size_ = {0, 0};
  if (letters_.empty() || !(fontSize > 0)) return;
  // The end itself is a valid start, so "a\n" has a second, empty line. EndOfLine takes at least
  // one letter before it wraps, so the loop moves on even in a very narrow box.
  for (size_t start = 0; start <= letters_.size();) {
    const size_t end = EndOfLine(start);
    const bool isWrapped = end < letters_.size() && letters_[end].code != U'\n';
    size_t shownEnd = end;
    while (isWrapped && shownEnd > start && IsSpace(letters_[shownEnd - 1].code)) --shownEnd;
    AddLine(std::span(letters_).subspan(start, shownEnd - start));
    // A newline is skipped, but the letter at a wrap begins the next line.
    start = isWrapped ? end : end + 1;
  }
}

size_t TextLayout::EndOfLine(size_t start) const {
  const bool wraps = settings_.wraps && settings_.box.x > 0;
  size_t end = start, lastBreak = start;
  for (float width = 0; end < letters_.size() && letters_[end].code != U'\n'; ++end) {
    if (!wraps) continue;
    const char32_t code = letters_[end].code;
    if (end > start && MayBreakBetween(letters_[end - 1].code, code)) lastBreak = end;
    width += AdvanceOf(letters_[end]);
    // Spaces may hang over the edge. With letters 10 wide and a box of 35, "ab cd" reaches 40 at
    // the 'c' and breaks before it.
    if (end > start && !IsSpace(code) && width > settings_.box.x + kSlack) {
      // A word that is longer than the line is cut where the line ends.
      return lastBreak > start ? lastBreak : end;
    }
  }
  return end;
}

void TextLayout::AddLine(std::span<const Letter> letters) {
  const size_t first = glyphs_.size();
  float width = 0, tallest = letters.empty() ? fontSize_ : 0;
  for (const Letter& letter : letters) {
    if (!IsSpace(letter.code)) {
      glyphs_.emplace_back(PlacedGlyph{letter, width}).size = SizeOf(letter);
    }
    width += AdvanceOf(letter);
    tallest = std::max(tallest, SizeOf(letter));
  }
  // At size 40 a line is 48 high and the first baseline lies at 48 - 24 + 15.2 = 39.2. Line
  // spacing does not affect the first line; later ones get the extra room above them.
  const float height = tallest * kLineHeight;
  size_.x = std::max(size_.x, width);
  size_.y += lines_.empty() ? height : height * settings_.lineSpacing;
  lines_.push_back(
      {first, glyphs_.size() - first, width, size_.y - height / 2 + tallest * kMiddle});
}

float TextLayout::SizeOf(const Letter& letter) const {
  // Sizes from tags shrink along with the text: when best fit takes 36 down to 18, a size of 40
  // becomes 20.
  return letter.size > 0 ? letter.size * fontSize_ / settings_.fontSize : fontSize_;
}

float TextLayout::AdvanceOf(const Letter& letter) const {
  // Control characters take no room, except a tab, which is as wide as a space.
  if (letter.code < U' ' && letter.code != U'\t') return 0;
  const float ems = Typeface::Current().Advance(std::max(letter.code, U' '));
  return (letter.isBold ? ems + kBoldWidening : ems) * SizeOf(letter);
}
