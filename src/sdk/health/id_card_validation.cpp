/*
 * Checks identity numbers by form alone: length, region, a real calendar date and, in the
 * 18-character form, the check digit. The helpers pick numbers out by position and rely on the
 * digit test having run first.
 */
#include "sdk/health/id_card_validation.h"

#include <algorithm>
#include <chrono>

namespace {

// The x between codes keeps a match from straddling two of them: without it, 37 and 46 side by
// side would let 74 through.
constexpr std::string_view kRegions =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x"
    "71x81x82x91";

// ISO 7064 MOD 11-2.
constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the remainder of the weighted sum: a sum of 167 leaves 2 when divided by 11, which
// picks the x.
constexpr std::string_view kCheckDigits = "10x98765432";

bool IsNumberOfKnownRegion(std::string_view digits) {
  return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) &&
         kRegions.find(digits.substr(0, 2)) != std::string_view::npos;
}

int NumberAt(std::string_view digits, size_t start, size_t length) {
  int number = 0;
  for (const char digit : digits.substr(start, length)) number = number * 10 + (digit - '0');
  return number;
}

// Refuses month 0, month 13 and 29 February outside leap years.
bool IsDate(int year, int month, int day) {
  return year > 0 && (std::chrono::year(year) / month / day).ok();
}

char CheckDigitOf(std::string_view digits) {
  int sum = 0;
  for (size_t i = 0; i < std::size(kWeights); ++i) sum += NumberAt(digits, i, 1) * kWeights[i];
  return kCheckDigits[sum % kCheckDigits.size()];
}

}  // namespace

bool IDCardValidation::CheckRealName(std::string_view name) {
  // In UTF-8, every byte of a character beyond ASCII is beyond ASCII too.
  return std::ranges::all_of(name, [](unsigned char byte) { return byte > 127; });
}

bool IDCardValidation::CheckIDCard(std::string_view id) {
  return CheckIDCard18(id) || CheckIDCard15(id);
}

// The length is tested first, so the fixed positions below exist. Only the last place may be an x,
// in either case.
bool IDCardValidation::CheckIDCard18(std::string_view id) {
  return id.size() == 18 && IsNumberOfKnownRegion(id.substr(0, 17)) &&
         IsDate(NumberAt(id, 6, 4), NumberAt(id, 10, 2), NumberAt(id, 12, 2)) &&
         CheckDigitOf(id) == (id.back() == 'X' ? 'x' : id.back());
}

bool IDCardValidation::CheckIDCard15(std::string_view id) {
  // The century matters only to the leap day of the year 00, which gets the benefit of the doubt.
  return id.size() == 15 && IsNumberOfKnownRegion(id) &&
         IsDate(2000 + NumberAt(id, 6, 2), NumberAt(id, 8, 2), NumberAt(id, 10, 2));
}
