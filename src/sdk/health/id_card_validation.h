// Whether a name and a citizen's identity number are plausible.
#pragma once

#include <string_view>

struct IDCardValidation {
  // True when the name has no ASCII character.
  static bool CheckRealName(std::string_view name);

  static bool CheckIDCard(std::string_view id);
  // Region, date of birth and check digit.
  static bool CheckIDCard18(std::string_view id);
  // The older form, with a two-digit year and no check digit.
  static bool CheckIDCard15(std::string_view id);
};
