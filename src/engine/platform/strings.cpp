/*
 * Converts and takes apart text: UTF-8, numbers, Base64, trimming, splitting and web addresses.
 * Malformed UTF-8 turns into replacement characters, while a malformed number or Base64 text
 * yields nothing. DecodeUtf8 runs on TakeCodePoint, ReplaceAll on Split, and both parsers on Trim.
 */
#include "engine/platform/strings.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::string_view kSpaces = " \t\n\v\f\r";
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacement = 0xFFFD;

bool IsCodePoint(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

int Utf8Length(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

}  // namespace

// The text must not be empty. The bytes E2 82 AC have three leading ones in E2, which leaves 2;
// adding six bits from each of the others gives 0x82 and then 0x20AC. After a malformed sequence
// just the lead byte is gone, so decoding resumes at the byte behind it.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A length of 1 is a continuation byte with no lead before it.
  if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (next & 0x3F);
  }
  // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte and not two.
  if (!IsCodePoint(code) || Utf8Length(code) != length) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no plus sign, so it is dropped here. In "+-5" it stays, so that the text
  // fails instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12x" yields nothing. from_chars also reads "inf" and
  // "nan", which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  // In a blank text nothing is found, and npos + 1 wraps to 0, which gives an empty view.
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator skips the loop and gives the text back whole. Neighbouring separators give
  // empty parts: "a,,b" splits into "a", "" and "b".
  while (!separator.empty()) {
    const size_t end = text.find(separator);
    if (end == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (const std::string& part : Split(text, from)) result.append(part).append(to);
  // Every part was followed by `to`, so the last one is cut off: "a-b" first becomes "a+b+" and
  // then "a+b".
  result.resize(result.size() - to.size());
  return result;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += TakeCodePoint(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (char32_t code : text) {
    if (!IsCodePoint(code)) code = kReplacement;
    int following = Utf8Length(code) - 1;
    // For 0x20AC two bytes follow, so the lead is 0xE0 | 0x20AC >> 12, which is 0xE2.
    encoded += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
    while (following-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return encoded;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  unsigned held = 0;
  int bits = 0;
  for (const char byte : bytes) {
    held = held << 8 | static_cast<unsigned char>(byte);
    for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[held >> (bits - 6) & 0x3F];
  }
  // Leftover bits are filled up with zeros: the byte 0x4D gives digit 19, then its last two bits
  // give 16, and padding makes "TQ==".
  if (bits > 0) text += kBase64Digits[held << (6 - bits) & 0x3F];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  text = Trim(text);
  while (text.ends_with('=')) text = Trim(text.substr(0, text.size() - 1));
  std::string bytes;
  size_t held = 0;
  int bits = 0;
  for (const char letter : text) {
    if (kSpaces.find(letter) != std::string_view::npos) continue;
    const size_t digit = kBase64Digits.find(letter);
    if (digit == std::string_view::npos) return std::nullopt;
    held = held << 6 | digit;
    // The cast keeps the low eight bits, so older bits in `held` do no harm. "TQ" holds 0x4D0 in
    // 12 bits, which gives 0x4D and drops the last four.
    for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(held >> (bits - 8));
  }
  // A lone digit after the last whole group is less than a byte.
  if (bits == 6) return std::nullopt;
  return bytes;
}

bool HasScheme(std::string_view address, std::string_view scheme) {
  // Lowercasing applies to the address alone, so `scheme` must be given in lowercase. A shorter
  // address differs in length and does not match.
  return std::ranges::equal(address.substr(0, scheme.size()), scheme, {},
                            [](unsigned char letter) { return std::tolower(letter); });
}

bool IsWebAddress(std::string_view address) {
  return (HasScheme(address, "http://") || HasScheme(address, "https://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
}
