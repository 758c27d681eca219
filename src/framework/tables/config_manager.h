// The fish table. The first ConfigManager of a run loads it, and all of them read the same rows.
#pragma once

#include <vector>

#include "framework/singletons/component_singleton.h"
#include "framework/tables/sprite_package_cfg.h"
#include "framework/tables/table_rows.h"
#include "framework/tables/text_asset.h"

class ConfigManager : public DorvUtils::PersistentSingleton<ConfigManager> {
 public:
  static constexpr const char* kFishTableFile = "config/fish.csv";

  // Left empty, it is kFishTableFile.
  TextAsset fishDataText;
  SpritePackageCfg gameResData;
  std::vector<TextAsset> csvList;  // Further tables that a scene may carry; none is read yet.

  static bool hasLoaded();
  static const std::vector<CSVFishData>& fishData();
  // Creating the component has done the loading.
  static void AutoLoad() {}

  void Init();
  // The row of that fishId. Raises an error when there is none.
  const CSVFishData& GetFishDataForIndex(int index) const;
  Sprite GetFishIconFromIndex(int index) const { return gameResData.GetBackGround(index); }

 private:
  void OnCreate() override { Init(); }
  int ExecutionOrder() const override { return -999; }
};
