// Names the files that hold the localised words, and says how the language is chosen.
#pragma once

#include <vector>

#include "framework/i18n/language.h"
#include "framework/tables/text_asset.h"

namespace DorvUtils::I18n {

struct I18nConfig {
  static constexpr const char* kPath = "i18n/I18nConfig";

  LanguageCode defaultLang = LanguageCode::EN;
  // Starts in defaultLang instead of the stored language, and takes a language that has no words.
  bool keepDebugLanguage = false;
  TextAsset langWordFile;
  TextAsset langSectionFile;
  std::vector<TextAsset> textFiles;
  // Starts in the stored language instead of the device's.
  bool langSave = false;
};

// Puts the game's own configuration among the resources. Call it once, at launch.
void RegisterI18nConfig();

}  // namespace DorvUtils::I18n
