/*
 * Turns one input into a spoilt one, line by line. Mutated splits the text, drops or repeats a few
 * lines, and sends the others through WithAwkwardValues, which walks along a line, asks
 * ValueLength where a value ends and lets StandIn choose what goes there. A single Random, seeded
 * once, is handed down through all of these, so adding, removing or reordering a draw changes what
 * every seed gives.
 */
#include "fuzz/mutation.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/platform/random.h"
#include "engine/platform/strings.h"

namespace fuzz {
namespace {

// clang-format off
constexpr std::string_view kInts[] = {
    "0", "1", "2", "3", "5", "7", "-1", "-2", "-3", "33", "34", "39", "100", "9999", "65536",
    "999999999", "-999999999", "2147483646", "2147483647", "-2147483648"};
constexpr std::string_view kWideNumbers[] = {
    "0", "-1", "4294967296", "9223372036854775807", "-9223372036854775808", "253402300800000"};
// Each of these has a point or an e, the same mark by which StandIn knows a real.
constexpr std::string_view kReals[] = {
    "0.0", "-1.5", "1e-320", "0.001", "1e15", "3e38", "-3e38", "1.7976931348623157e308"};
// These go between quotes as they are, so an entry must not hold a bare double quote or a raw line
// break. The doubled backslashes leave an escape for the JSON reader to decode.
constexpr std::string_view kTexts[] = {
    "", " ", "0", "-1", "0.0001", "1e38", "2147483647", "-2147483648", "nan", "{}", "{0}%s", "_",
    "已经支付", "\\u0000", "\\n\\n\\n", "<b>", "</color>", "<size=1e9>大</size>", "[speed=-1]",
    "1/1/1 0:00:00", "9999/12/31 23:59:59", "2026/2/30 25:61:61", "2026/3/1 9:59:59",
    "data:,", "data:;base64,iVBORw0KGgo=", "data:,<svg width='1e9' height='1e9'></svg>"};
// clang-format on

constexpr std::string_view kEndsOfInt[] = {"2147483647", "-2147483648"};
// Eleven characters, the length of -2147483648. A longer whole number cannot be an int, so StandIn
// gives it a wide number.
constexpr size_t kLongestInt = kEndsOfInt[1].size();

template <size_t kCount>
std::string_view OneOf(const std::string_view (&values)[kCount], Random& random) {
  // Range leaves out its upper end, so the count itself is a proper bound.
  return values[random.Range(0, static_cast<int>(kCount))];
}

// The length of the value that `text` begins with: a number, a flag, a quoted text that is not a
// member's name, or an object with none inside it. 0 for anything else.
size_t ValueLength(std::string_view text) {
  if (text.starts_with("true")) return 4;
  if (text.starts_with("false")) return 5;
  if (text.starts_with('"')) {
    const size_t end = text.find_first_of("\"\n", 1);
    // A closing quote followed by a colon ends a member's name, which must stay or the reader
    // would not find the member. Otherwise the length takes in both quotes: "ab" gives 4.
    return end == text.npos || text.substr(end).starts_with("\":") ? 0 : end + 1;
  }
  if (text.starts_with('{')) {
    // Meeting another opening brace first means that an object is nested inside, and gives 0.
    const size_t end = text.find_first_of("{}\n", 1);
    return end != text.npos && text[end] == '}' ? end + 1 : 0;
  }
  if (!text.starts_with('-') && !std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
  // A number that runs to the end of the text makes the search return npos, which min turns into
  // the text's size.
  return std::min(text.find_first_not_of("-0123456789.e"), text.size());
}

// Mostly of the same type, so that the record stays readable.
std::string StandIn(std::string_view value, std::string_view favourite, Random& random) {
  const std::string same(value);
  if (random.Range(0, 40) == 0) return "null";
  if (value == "true" || value == "false") return value == "true" ? "false" : "true";
  // Reads the first character, so the value must not be empty; the caller chooses only values that
  // have a length.
  if (value[0] == '"') return '"' + std::string(OneOf(kTexts, random)) + '"';
  if (value[0] == '{') return random.Range(0, 2) == 0 ? "{}" : same;
  if (value.find_first_of(".e") != value.npos) return std::string(OneOf(kReals, random));
  if (value.size() > kLongestInt) return std::string(OneOf(kWideNumbers, random));
  return std::string(random.Range(0, 2) == 0 ? favourite : OneOf(kInts, random));
}

// A run of the game is slow, so one input tries an end of int's range in many places at once.
std::string WithAwkwardValues(std::string_view text, double chance, Random& random) {
  const std::string_view favourite = OneOf(kEndsOfInt, random);
  std::string result;
  while (!text.empty()) {
    // The start of the text counts as a space, so that a value may stand there too.
    const char before = result.empty() ? ' ' : result.back();
    // A value may begin only after one of these, which keeps digits inside a word, such as the 2
    // in level2, from being taken for a number.
    const bool mayBegin = std::string_view(" :,[=\n").find(before) != text.npos;
    const std::string_view value = text.substr(0, mayBegin ? ValueLength(text) : 0);
    const bool isChosen = !value.empty() && random.Fraction() < chance;
    // An object that is not chosen is passed a character at a time, so that the values inside it
    // get their own turn. Other values are copied whole.
    if (value.empty() || (value[0] == '{' && !isChosen)) {
      result += text[0];
      text.remove_prefix(1);
      continue;
    }
    result += isChosen ? StandIn(value, favourite, random) : value;
    if (isChosen && before == '[') {
      // Only the first item of a list comes here, and it is the original value that is repeated,
      // up to 11 times.
      for (int more = random.Range(0, 12); more > 0; --more) result.append(",").append(value);
    }
    text.remove_prefix(value.size());
  }
  return result;
}

}  // namespace

std::string Mutated(const std::string& input, std::uint64_t seed) {
  Random random(seed);
  // Drawn once for the whole input, so some seeds spoil hardly anything and others more than half
  // of the values.
  const double chance = random.Range(0.02f, 0.6f);
  const std::vector<std::string> lines = Split(input, "\n");
  std::string result;
  for (const std::string& line : lines) {
    if (line.empty() || random.Range(0, 30) == 0) continue;
    result += WithAwkwardValues(line, chance, random) + '\n';
    if (random.Range(0, 20) == 0) {
      // The extra line is taken unspoilt from anywhere in the input, even from a line that was
      // dropped.
      result += lines[random.Range(0, static_cast<int>(lines.size()))] + '\n';
    }
  }
  return result;
}

}  // namespace fuzz
