/*
 * Walks once through a text with a stack of open tags and hands each character to a visitor in the
 * style on top of the stack. ReadLetters collects the styled letters, WithoutMarkup the bytes.
 * Both drop what they have collected and take the whole text as plain when the walk finds tags
 * that do not pair up.
 */
#include "engine/draw/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/platform/strings.h"

namespace {

constexpr size_t kDeepest = 16, kLongestTag = 24;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

// The whole of the digits must be a number: "40px", a sign, an empty string or a value beyond 32
// bits all give nothing.
std::optional<std::uint32_t> ReadNumber(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

// A name, #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    // Setting bit 0x20 makes capitals small, so "Red" matches too. The names of the tags
    // themselves must be in small letters.
    if (std::ranges::equal(value, name, {}, [](char c) { return c | 0x20; })) {
      return Color::Hex(rgb);
    }
  }
  if (!value.starts_with('#')) return std::nullopt;
  value.remove_prefix(1);
  // Up to four digits means one for each channel, so "#F80" gives 15/15, 8/15 and 0/15. Lengths
  // such as 5 or 7 fail the next check. Alpha stays 1 unless it is given.
  const size_t digits = value.size() > 4 ? 2 : 1;
  if (value.size() != 3 * digits && value.size() != 4 * digits) return std::nullopt;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * digits < value.size(); ++i) {
    const auto channel = ReadNumber(value.substr(i * digits, digits), 16);
    if (!channel) return std::nullopt;
    channels[i] = static_cast<float>(*channel) / (digits == 2 ? 255 : 15);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The style inside an opening tag, or nothing when it is no such tag.
std::optional<Letter> Opened(Letter style, std::string_view tag) {
  if (tag == "b") {
    style.isBold = true;
  } else if (tag == "i") {
    style.isItalic = true;
  } else if (tag.starts_with("color=")) {
    style.color = ReadColor(tag.substr(tag.find('=') + 1));
    if (!style.color) return std::nullopt;
  } else if (tag.starts_with("size=")) {
    const auto size = ReadNumber(tag.substr(tag.find('=') + 1), 10);
    // Zero is refused because in a Letter it stands for the text's own size.
    if (!size || *size == 0 || *size > kLargestSize) return std::nullopt;
    style.size = static_cast<float>(*size);
  } else {
    return std::nullopt;
  }
  return style;
}

bool IsClosing(std::string_view tag) {
  return tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size";
}

// What stands between the angle brackets that the text starts with.
std::string_view TagAt(std::string_view text) {
  if (!text.starts_with('<')) return {};
  // The limit counts both brackets, so at most 22 bytes can stand between them. It also keeps a
  // lone '<' from causing a search through all the text that follows.
  const size_t end = text.substr(0, kLongestTag).find('>');
  return end == std::string_view::npos ? std::string_view() : text.substr(1, end - 1);
}

// Hands over each letter with its bytes. False when the tags do not pair up.
template <class Visit>
bool Walk(std::string_view text, bool hasMarkup, Visit visit) {
  // The name is a view into the text, which outlives the walk. The first Span is the base: no name
  // and the default style.
  struct Span {
    std::string_view tagName;
    Letter style;
  };
  std::array<Span, kDeepest> open;
  size_t depth = 0;
  while (!text.empty()) {
    const std::string_view tag = hasMarkup ? TagAt(text) : std::string_view();
    if (IsClosing(tag)) {
      // At depth 0 the name is empty and equals no closing tag, so depth cannot fall below 0.
      // "<b>a<i>b</b>" fails here, since "i" is the innermost open tag.
      if (open[depth].tagName != tag.substr(1)) return false;
      --depth;
    } else if (const auto style = Opened(open[depth].style, tag)) {
      // Tested before the write below, so that it stays inside the array. The base takes one
      // place, which leaves room for 15 nested tags.
      if (++depth == kDeepest) return false;
      // "color=red" is kept as "color", to be compared with "/color". A tag without '=' is kept
      // whole.
      open[depth] = {tag.substr(0, tag.find('=')), *style};
    } else {
      const std::string_view before = text;
      Letter letter = open[depth].style;
      letter.code = TakeCodePoint(text);
      visit(letter, before.substr(0, before.size() - text.size()));
      continue;
    }
    text.remove_prefix(tag.size() + 2);
  }
  return depth == 0;
}

}  // namespace

void ReadLetters(std::string_view text, bool hasMarkup, std::vector<Letter>& letters) {
  letters.clear();
  const auto keep = [&letters](const Letter& letter, std::string_view) {
    letters.push_back(letter);
  };
  // Without markup no tag is ever opened, so the second walk cannot fail and the recursion ends
  // there. It also clears the letters gathered so far.
  if (!Walk(text, hasMarkup, keep)) ReadLetters(text, false, letters);
}

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  // Takes the source bytes and not the decoded code, so malformed UTF-8 comes through unchanged.
  const auto keep = [&plain](const Letter&, std::string_view bytes) { plain += bytes; };
  return Walk(text, true, keep) ? plain : std::string(text);
}
