// Numbers as the screens show them, and two small tools for text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DorvUtils {

struct StringTool {
  enum class VALUE_TYPE {
    INTEGER,
    FIXED_2,
    TIMER,
    TIMER_FULL,
    PERCENTAGE,
    KMBT_FIXED2,
    THOUSAND_SEPARATOR,
    FIXED_1,
    CUSTOMER,
  };

  // 9998, 12K, 3M, 4B, 5T, 1.5E15, MAX. `format` is "F" and the decimals to show before a suffix.
  static std::string FormatKMBT(double value, std::string_view format = "F2",
                                bool showSymbol = false);
  static std::string Format(float value, VALUE_TYPE type, bool showSymbol = false);
  // Seconds as 1:02:05, or in short as 62:05.
  static std::string ParseTimer(float timer = 0, bool isFullTimer = true);
  static std::string GetRankStringSuffix(int rank);
};

struct StringExtentions {
  // The rest goes to lower case.
  static std::string ToFirstCharUpper(std::string_view s);
  // Splits each non-empty part again.
  static std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1,
                                                          char split2);
};

}  // namespace DorvUtils

using DorvUtils::StringTool;
