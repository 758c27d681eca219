/*
 * Registers the game's I18nConfig under its kPath, with the word, section and list files loaded at
 * the call.
 */
#include "framework/i18n/i18n_config.h"

#include "engine/core/resources.h"

namespace DorvUtils::I18n {

void RegisterI18nConfig() {
  // keepDebugLanguage stays false, so langSave makes the start the stored language.
  resources::RegisterSettings(I18nConfig::kPath,
                              I18nConfig{.defaultLang = LanguageCode::ZH,
                                         .langWordFile = TextAsset::Load("i18n/words.csv"),
                                         .langSectionFile = TextAsset::Load("i18n/sections.txt"),
                                         .textFiles = {TextAsset::Load("i18n/dragons.csv")},
                                         .langSave = true});
}

}  // namespace DorvUtils::I18n
