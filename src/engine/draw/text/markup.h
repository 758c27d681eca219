// Reads a text into characters, each in the style that the tags round it give it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct Letter {
  char32_t code = 0;
  float size = 0;              // 0 is the text's own.
  std::optional<Color> color;  // Empty is the text's own.
  bool isBold = false, isItalic = false;
};

// Tags that are unknown, or have a bad value, are ordinary characters. When the others do not pair
// up, they all are. Bytes that are not UTF-8 become U+FFFD.
void ReadLetters(std::string_view text, bool hasMarkup, std::vector<Letter>& letters);

std::string WithoutMarkup(std::string_view text);
