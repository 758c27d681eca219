// The base of the components that follow the language, from their first enabling to their end.
#pragma once

#include "engine/core/component.h"
#include "framework/i18n/language.h"

namespace DorvUtils::I18n {

class I18NComponent : public Component {
 protected:
  // Once. A clone inherits what was remembered, since its target is localised already.
  virtual void RememberDefaults() = 0;
  // Whenever it is enabled.
  virtual void Show(LanguageCode language) = 0;
  // Also while it is disabled.
  virtual void OnLanguageChanged(LanguageCode language) { Show(language); }

  void OnEnable() override;
  void OnDestroy() override { languageChanges_.reset(); }

 private:
  bool hasDefaults_ = false;
  Transient<std::optional<Subscription>> languageChanges_;
};

}  // namespace DorvUtils::I18n
