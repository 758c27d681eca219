#include "framework/tables/text_asset.h"

#include "engine/core/error.h"
#include "engine/core/resources.h"

TextAsset TextAsset::Load(std::string_view file) {
  std::optional<std::string> text = resources::Read(file);
  if (!text) throw Error("the asset " + std::string(file) + " is missing");

  // Spreadsheets put this mark in front, where it would spoil the first column's name.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());

  const std::string_view fileName = file.substr(file.rfind('/') + 1);
  return {std::string(fileName.substr(0, fileName.rfind('.'))), std::move(*text)};
}
