/*
 * Remembers a component's defaults before its first Show, and subscribes once, so later enablings
 * only show the current language again.
 */
#include "framework/i18n/i18n_component.h"

#include "framework/i18n/i18n.h"

namespace DorvUtils::I18n {

void I18NComponent::OnEnable() {
  const LanguageCode language = I18N::Instance().gameLang();
  if (!hasDefaults_) RememberDefaults();
  hasDefaults_ = true;
  if (!languageChanges_) {
    languageChanges_.emplace(I18N::OnLanguageChanged({*this, &I18NComponent::OnLanguageChanged}));
  }
  Show(language);
}

}  // namespace DorvUtils::I18n
