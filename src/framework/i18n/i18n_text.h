// Components that show a key's text in the current language, set in that language's font.
#pragma once

#include "framework/i18n/i18n.h"
#include "framework/i18n/i18n_component.h"

namespace DorvUtils::I18n {

// The key is `_customKey`, or else what the text says at first, without its "$" if it starts so.
class I18NLabel : public I18NComponent {
 public:
  std::string _customKey;
  I18N::Parameters _params;
  // Its own fonts. With `_dontOverwrite` those of I18N never replace them.
  std::vector<I18NFonts> _fonts;
  bool _dontOverwrite = false;

 protected:
  struct Setting {
    Font font;
    float lineSpacing = 1, fontSize = 0;
    Align align = Align::kCenter;
    FontStyle fontStyle;
  };

  void Show(LanguageCode language) override;
  virtual Text* FindText() const = 0;
  virtual std::string_view CustomKey() const = 0;
  virtual Align Aligned(Align usual, I18NFonts::Alignment wanted) const = 0;
  virtual void SetFont(Text& text, const Font& font) const { text.font = font; }

 private:
  void RememberDefaults() override;
  void OnEnable() override;
  void OnLanguageChanged(LanguageCode language) override;
  void OnFontChanged(const I18N::CustomFont& fonts);
  void OnDestroy() override;

  void ApplyOwnFonts(LanguageCode language);
  void Apply(const I18NFonts& fonts);
  void RestoreDefaults();

  Handle<Text> text_;
  std::string _key;
  Setting defaults_;
  Transient<std::optional<Subscription>> fontChanges_;
};

class I18NText : public I18NLabel {
 public:
  bool _onlyChangeFont = false;

 private:
  void Show(LanguageCode language) override;
  Text* FindText() const override { return object().Get<Text>(); }
  std::string_view CustomKey() const override;
  Align Aligned(Align usual, I18NFonts::Alignment wanted) const override;
};

class I18NTextMesh : public I18NLabel {
 private:
  Text* FindText() const override { return object().Get<TextMesh>(); }
  std::string_view CustomKey() const override { return _customKey; }
  Align Aligned(Align usual, I18NFonts::Alignment wanted) const override;
  void SetFont(Text& text, const Font& font) const override;
};

}  // namespace DorvUtils::I18n
