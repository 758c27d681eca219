/*
 * Loads the words, picks the language to start with and answers text lookups, falling back to the
 * default language. Init takes over the configuration, reads the words and only then sets a
 * language, because the check for a known language needs the loaded words. setLanguage stores the
 * choice, then tells the language listeners and, with custom fonts on, the font listeners.
 */
#include "framework/i18n/i18n.h"

#include <fmt/args.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/platform/strings.h"
#include "framework/events/event_bus.h"
#include "framework/i18n/i18n_config.h"

namespace DorvUtils::I18n {
namespace {

struct Changes : EventBus {
  static constexpr const char* kLanguage = "OnLanguageChanged";
  static constexpr const char* kFont = "OnFontChanged";
};

}  // namespace

const I18nConfig* I18N::config() { return resources::Settings<I18nConfig>(I18nConfig::kPath); }

Subscription I18N::OnLanguageChanged(const BusDelegate<LanguageCode>& listener) {
  return Global<Changes>().Subscribe(Changes::kLanguage, listener);
}

Subscription I18N::OnFontChanged(const BusDelegate<const CustomFont&>& listener) {
  return Global<Changes>().Subscribe(Changes::kFont, listener);
}

void I18N::OnCreate() {
  Log("自动初始化 I18N组件");
  Init();
}

void I18N::Init() {
  if (const I18nConfig* settings = config()) {
    _keepDebugLanguage = settings->keepDebugLanguage;
    _LangSave = settings->langSave;
    // StartingLanguage may return this value, so it has to be set before that call.
    _gameLang = settings->defaultLang;
    _langWordFile = settings->langWordFile;
    _langSectionFile = settings->langSectionFile;
  }
  ReadWords();

  LanguageCode language = StartingLanguage();
  if (!_langs.Knows(language)) {
    Log("NOT SUPPORT LANG:{0} USE:{1} instead", NameOf(language), NameOf(_defaultLang));
    language = _defaultLang;
  }
  try {
    setLanguage(language);
  } catch (const std::exception& error) {
    ReportWarning(fmt::format("cannot switch to {}: {}", NameOf(language), error.what()));
    // Runs outside the try block, so an error from this second attempt goes on to the caller.
    setLanguage(_defaultLang);
  }
}

void I18N::ReadWords() {
  // Starting from an empty lexicon keeps a repeated Init from mixing in words read earlier.
  _langs = {};
  if (_langWordFile) _langs.ReadWordTable(_langWordFile);
  if (_langSectionFile) _langs.ReadSections(_langSectionFile);
  if (!config()) return;
  for (const TextAsset& list : config()->textFiles) _langs.ReadList(list);
}

LanguageCode I18N::StartingLanguage() const {
  // setLanguage stores its choice in either case, but it is read back only with _LangSave. If
  // _keepDebugLanguage is on as well, a stored entry makes the configured language win. With
  // nothing stored, the device's language decides.
  if (_LangSave && Store::Game().Has(GAME_LANG)) {
    if (_keepDebugLanguage) return _gameLang;
    return ParseLanguage(Store::Game().GetString(GAME_LANG)).value_or(_defaultLang);
  }
  const std::string& tag = Device::Current().language;
  const LanguageCode language = LanguageOfTag(tag);
  Log("本机语言是:{} >{}", tag, NameOf(language));
  return language;
}

void I18N::setLanguage(LanguageCode langCode) {
  Log("自动设置当前语言:{}", NameOf(langCode));
  // This switch skips the check below, so a language without words can be set; its lookups then
  // fall back to _defaultLang.
  if (_keepDebugLanguage) {
    Log("Using Game language,{0}", NameOf(langCode));
  } else if (!_langs.Knows(langCode)) {
    LogError("Language {0} not recognized! Using default language.", NameOf(langCode));
    langCode = _defaultLang;
  }
  _gameLang = langCode;
  Store::Game().SetString(GAME_LANG, NameOf(_gameLang));
  // _gameLang is already set here, so a listener that looks up a text gets the new language. The
  // font follows in a message of its own.
  Global<Changes>().Send(Changes::kLanguage, _gameLang);

  _currentCustomFont.reset();
  if (!_useCustomFonts) return;
  if (const auto* font = EntryOf(_gameLang, _langFonts, &I18NFonts::lang)) {
    _currentCustomFont = *font;
  }
  // Sent without an entry too: the empty value tells listeners that this language has no custom
  // font.
  Global<Changes>().Send(Changes::kFont, _currentCustomFont);
}

void I18N::setLanguage(std::string_view langCode) {
  const std::optional<LanguageCode> language = ParseLanguage(langCode);
  if (!language) throw Error(fmt::format("\"{}\" is no language", langCode));
  setLanguage(*language);
}

std::string I18N::GetValue(std::string_view key, std::string_view defText) const {
  return GetValue(key, Parameters(), defText);
}

std::string I18N::GetValue(std::string_view key, const Parameters& parameters,
                           std::string_view defText) const {
  const std::string* found = _langs.Find(_gameLang, key);
  // An empty key without a text ends here, with neither the fallback, the warning nor defText.
  if (!found && key.empty()) return "";
  if (!found) found = _langs.Find(_defaultLang, key);
  if (!found) {
    LogWarning("{}is not find", key);
    return std::string(defText);
  }

  std::string text = ReplaceAll(*found, "\\n", "\n");
  // Without parameters the text is not formatted, so braces in it stay as they are. With them, a
  // stray brace or an index beyond the list makes vformat throw.
  if (parameters.empty()) return text;
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& parameter : parameters) arguments.push_back(parameter);
  return fmt::vformat(text, arguments);
}

std::string I18N::GetValue(std::string_view tableName, std::string_view key,
                           std::string_view propertyName, std::string_view defText) const {
  // Table "item", key "7" and property "name" look up "item.7.name". No default is passed on, so a
  // missing text comes back empty, and a text that is itself empty gives way to defText as well.
  const std::string text = GetValue(fmt::format("{}.{}.{}", tableName, key, propertyName));
  return text.empty() ? std::string(defText) : text;
}

std::string I18N::GetValue(std::string_view tableName, int mId, std::string_view propertyName,
                           std::string_view defText) const {
  return GetValue(tableName, std::to_string(mId), propertyName, defText);
}

}  // namespace DorvUtils::I18n
