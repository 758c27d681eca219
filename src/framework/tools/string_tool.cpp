/*
 * Turns numbers into display text and splits or recases strings. Format picks a style by type,
 * while FormatKMBT takes the number of decimals as text; both shorten large values through the
 * same helper, which tries the largest limits first.
 */
#include "framework/tools/string_tool.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/error.h"
#include "engine/platform/strings.h"

namespace DorvUtils {
namespace {

struct Suffix {
  double from, unit;
  char letter;
};
// Largest first, because the first threshold reached wins. K starts at 9999 and not at 1000: 9998
// stays whole, while 9999 with two decimals reads "10.00K".
constexpr Suffix kSuffixes[] = {
    {1e12, 1e12, 'T'}, {1e9, 1e9, 'B'}, {1e6, 1e6, 'M'}, {9999, 1e3, 'K'}};
constexpr double kScientificFrom = 1e15;

// A half goes to the even neighbour. Adding 0 turns -0 into 0.
std::string Whole(double value) { return fmt::format("{:.0f}", std::nearbyint(value) + 0.0); }

std::string Grouped(double value) {
  std::string text = Whole(value);
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  // Commas go in from the right, so earlier places stay valid: 1234567 becomes "1234,567", then
  // "1,234,567". Stopping at the first digit keeps "-123" from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

int DecimalsOf(std::string_view format) {
  // Checked for every call of FormatKMBT, even when the value is too small for the decimals to
  // show.
  if (format.size() != 2 || (format[0] != 'F' && format[0] != 'f') || format[1] < '0' ||
      format[1] > '9') {
    throw Error(fmt::format("\"{}\" is no fixed-point format", format));
  }
  return format[1] - '0';
}

// `size` is what the thresholds are tested on.
std::string Shortened(double value, double size, double largest, int decimals) {
  // Each caller passes the maximum of its own type, so a value that stands at that end reads
  // "MAX", as does infinity.
  if (size >= largest) return "MAX";
  if (size >= kScientificFrom) return ReplaceAll(fmt::format("{:.1E}", value), "+", "");
  for (const auto& [from, unit, letter] : kSuffixes) {
    if (size >= from) return fmt::format("{:.{}f}{}", value / unit, decimals, letter);
  }
  return Whole(value);
}

std::string Styled(float value, StringTool::VALUE_TYPE type) {
  switch (type) {
    using enum StringTool::VALUE_TYPE;
    case INTEGER:
      return Whole(value);
    case FIXED_1:
      return fmt::format("{:.1f}", value);
    case FIXED_2:
      return fmt::format("{:.2f}", value);
    case TIMER:
      return StringTool::ParseTimer(value, false);
    case TIMER_FULL:
      return StringTool::ParseTimer(value, true);
    case PERCENTAGE:
      return Whole(value * 100) + "%";
    case KMBT_FIXED2:
      // The signed value is tested here, so negative numbers stay whole: -20000 reads "-20000",
      // where FormatKMBT gives "-20.00K".
      return Shortened(value, value, std::numeric_limits<float>::max(), 2);
    case THOUSAND_SEPARATOR:
      return Grouped(value);
    default:
      return "";
  }
}

}  // namespace

std::string StringTool::FormatKMBT(double value, std::string_view format, bool showSymbol) {
  // Zero gets no plus here, unlike in Format. A negative number brings its own minus.
  return (showSymbol && value > 0 ? "+" : "") +
         Shortened(value, std::abs(value), std::numeric_limits<double>::max(), DecimalsOf(format));
}

std::string StringTool::Format(float value, VALUE_TYPE type, bool showSymbol) {
  return (showSymbol && value >= 0 ? "+" : "") + Styled(value, type);
}

std::string StringTool::ParseTimer(float timer, bool isFullTimer) {
  constexpr float kLongest = 1e18f;  // Still fits the integer.
  // Fractions are cut off and negative times count as 0. 3725.9 becomes 3725 seconds, shown as
  // "1:02:05" or "62:05".
  const auto seconds = static_cast<long long>(timer > 0 ? std::min(timer, kLongest) : 0);
  const long long minutes = seconds / 60;
  return isFullTimer ? fmt::format("{}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60)
                     : fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

std::string StringTool::GetRankStringSuffix(int rank) {
  constexpr const char* kEndings[] = {"st", "nd", "rd", "th"};
  return kEndings[std::clamp(rank, 1, 4) - 1];
}

std::string StringExtentions::ToFirstCharUpper(std::string_view s) {
  std::string text;
  for (const unsigned char c : s) {
    text += static_cast<char>(text.empty() ? std::toupper(c) : std::tolower(c));
  }
  return text;
}

std::vector<std::vector<std::string>> StringExtentions::SplitTwice(std::string_view s, char split1,
                                                                   char split2) {
  std::vector<std::vector<std::string>> parts;
  // A char has no terminator, so the mark is passed as a view of length 1.
  for (const std::string& part : Split(s, {&split1, 1})) {
    if (!part.empty()) parts.push_back(Split(part, {&split2, 1}));
  }
  return parts;
}

}  // namespace DorvUtils
