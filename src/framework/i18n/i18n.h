// Holds the texts of every language, chooses one at the start and announces every change.
#pragma once

#include "engine/draw/text.h"
#include "framework/events/bus_listener.h"
#include "framework/i18n/lexicon.h"
#include "framework/singletons/component_singleton.h"
#include "framework/tables/text_asset.h"

namespace DorvUtils::I18n {

struct I18nConfig;

// How one language is set. Each setting counts only with the switch before it.
struct I18NFonts {
  enum class Alignment { kLeft, kCenter, kRight };

  LanguageCode lang = LanguageCode::EN;
  Font font;  // Without a name it leaves the text its own.
  bool customLineSpacing = false;
  float lineSpacing = 1;
  bool customFontSizeOffset = false;
  int fontSizeOffsetPercent = 0;
  bool fontMaxSizeOffset = false;  // Offsets a text that shrinks to fit too.
  bool customAlignment = false;
  Alignment alignment = Alignment::kLeft;
  bool customFontStyle = false;
  FontStyle fontStyle;
};

class I18N : public PersistentSingleton<I18N> {
 public:
  using Parameters = std::vector<std::string>;
  using CustomFont = std::optional<I18NFonts>;

  static constexpr const char* GAME_LANG = "game_language";
  static constexpr LanguageCode _defaultLang = LanguageCode::EN;

  // Null when the resources hold none.
  static const I18nConfig* config();

  // I18N::OnLanguageChanged({object, &T::Method})
  static Subscription OnLanguageChanged(const BusDelegate<LanguageCode>& listener);
  static Subscription OnFontChanged(const BusDelegate<const CustomFont&>& listener);

  // The configuration, when there is one, replaces these four.
  bool _keepDebugLanguage = false, _LangSave = false;
  TextAsset _langWordFile, _langSectionFile;

  bool _useCustomFonts = false;
  std::vector<I18NFonts> _langFonts;

  void Init();

  LanguageCode gameLang() const { return _gameLang; }
  void setLanguage(LanguageCode langCode);
  // Raises an error when the text names no language.
  void setLanguage(std::string_view langCode);

  bool useCustomFonts() const { return _useCustomFonts; }
  CustomFont customFont() const { return _useCustomFonts ? _currentCustomFont : std::nullopt; }

  bool HasKey(std::string_view key) const { return _langs.Find(_gameLang, key) != nullptr; }
  // In the current language, else in English, else `defText`. Parameters fill {0}, {1} and so on.
  std::string GetValue(std::string_view key, std::string_view defText = "") const;
  std::string GetValue(std::string_view key, const Parameters& parameters,
                       std::string_view defText = "") const;
  // A cell of one of the lists.
  std::string GetValue(std::string_view tableName, std::string_view key,
                       std::string_view propertyName, std::string_view defText = "") const;
  std::string GetValue(std::string_view tableName, int mId, std::string_view propertyName,
                       std::string_view defText = "") const;

 private:
  void OnCreate() override;
  int ExecutionOrder() const override { return -1; }

  void ReadWords();
  LanguageCode StartingLanguage() const;

  Lexicon _langs;
  LanguageCode _gameLang = _defaultLang;
  CustomFont _currentCustomFont;
};

}  // namespace DorvUtils::I18n
