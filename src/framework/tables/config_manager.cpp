/*
 * Turns the fish CSV into CSVFishData records by way of CsvHelper and keeps them in a Global
 * table.
 */
#include "framework/tables/config_manager.h"

#include <algorithm>

#include "framework/tables/csv_helper.h"

using DorvUtils::EasyCSV::CsvHelper;

namespace {

struct FishTable {
  bool hasLoaded = false;
  std::vector<CSVFishData> rows;
};

}  // namespace

bool ConfigManager::hasLoaded() { return Global<FishTable>().hasLoaded; }

const std::vector<CSVFishData>& ConfigManager::fishData() { return Global<FishTable>().rows; }

void ConfigManager::Init() {
  if (hasLoaded()) return;
  if (!fishDataText) fishDataText = TextAsset::Load(kFishTableFile);
  // Has to precede the conversion, which looks the table up by name and would give no rows without
  // it.
  CsvHelper::GetOrCreate(fishDataText);
  // Flag and rows are set together after the conversion, so an error before this leaves the table
  // unloaded.
  Global<FishTable>() = {true, CsvHelper::ConvertToList<CSVFishData>(fishDataText.name)};
}

const CSVFishData& ConfigManager::GetFishDataForIndex(int index) const {
  const auto row = std::ranges::find(fishData(), index, &CSVFishData::fishId);
  if (row == fishData().end()) throw Error(fmt::format("the fish table has no fishId {}", index));
  return *row;
}
