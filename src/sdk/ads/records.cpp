/*
 * Splits the underscore-separated text of one recommended app into its record.
 */
#include "sdk/ads/records.h"

#include "engine/platform/strings.h"

namespace DorvNative::Ads {

std::optional<ApkInfoData> ApkInfoData::CreateFromString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string> parts = Split(text, "_");
  // Padding keeps the indexes below valid: "name" alone gives a blank icon and state 0.
  parts.resize(3);
  return ApkInfoData{
      .apkName = parts[0], .apkIcon = parts[1], .apkState = ParseNumber<int>(parts[2]).value_or(0)};
}

}  // namespace DorvNative::Ads
