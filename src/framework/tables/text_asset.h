// A text file that the game ships with.
#pragma once

#include <string>
#include <string_view>

struct TextAsset {
  // Such as "config/fish.csv", whose name is "fish". Raises an error when there is no such file.
  static TextAsset Load(std::string_view file);

  explicit operator bool() const { return !name.empty(); }

  std::string name;
  std::string text;
};
