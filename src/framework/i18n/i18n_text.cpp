/*
 * Remembers how a text looked at first, puts the words of its key into it, and lays the label's
 * own fonts or the custom ones over that look. Size and alignment are worked out from the
 * remembered values, so applying fonts twice does not add up. Enabling runs the base first, which
 * remembers the defaults, and then subscribes to font changes. A language change sets the words
 * and then the label's own fonts.
 */
#include "framework/i18n/i18n_text.h"

#include "engine/core/log.h"
#include "engine/platform/strings.h"

namespace DorvUtils::I18n {
namespace {

using Alignment = I18NFonts::Alignment;

// The values of Align run row by row, so the remainder by 3 is the column and the quotient the
// row.
constexpr int kAlignColumns = 3;

Alignment ColumnOf(Align align) { return Alignment{static_cast<int>(align) % kAlignColumns}; }

// With align 5 and column 0 this gives 5 / 3 * 3 + 0 = 3.
Align InSameRow(Align align, Alignment column) {
  return Align{static_cast<int>(align) / kAlignColumns * kAlignColumns + static_cast<int>(column)};
}

}  // namespace

void I18NLabel::RememberDefaults() {
  text_ = FindText();
  // The base does not search again after this, so later steps have to check text_ themselves.
  if (!text_) return LogWarning("{0}: Text component was not found!", object().Path());
  defaults_ = {text_->font, text_->lineSpacing, text_->fontSize, text_->align, text_->fontStyle};

  const std::string& content = text_->text;
  // Has to be read before Show overwrites the text. A text that starts with "$" loses every "$" in
  // it: "$a$b" gives "ab".
  _key = !_customKey.empty()        ? std::string(CustomKey())
         : content.starts_with('$') ? ReplaceAll(content, "$", "")
                                    : content;

  const I18N& i18n = I18N::Instance();
  ApplyOwnFonts(i18n.gameLang());
  if (i18n.useCustomFonts()) OnFontChanged(i18n.customFont());
}

void I18NLabel::OnEnable() {
  I18NComponent::OnEnable();
  if (!fontChanges_) fontChanges_.emplace(I18N::OnFontChanged({*this, &I18NLabel::OnFontChanged}));
}

void I18NLabel::Show(LanguageCode) {
  if (text_ && !_key.empty()) text_->text = I18N::Instance().GetValue(_key, _params);
}

void I18NLabel::OnLanguageChanged(LanguageCode language) {
  Show(language);
  ApplyOwnFonts(language);
}

void I18NLabel::OnFontChanged(const I18N::CustomFont& fonts) {
  if (_dontOverwrite) return;
  fonts ? Apply(*fonts) : RestoreDefaults();
}

void I18NLabel::OnDestroy() {
  I18NComponent::OnDestroy();
  fontChanges_.reset();
  RestoreDefaults();
}

void I18NLabel::ApplyOwnFonts(LanguageCode language) {
  if (const I18NFonts* fonts = EntryOf(language, _fonts, &I18NFonts::lang)) Apply(*fonts);
}

void I18NLabel::Apply(const I18NFonts& fonts) {
  if (!text_) return;
  Text& text = *text_;
  SetFont(text, fonts.font.name.empty() ? defaults_.font : fonts.font);
  if (fonts.customLineSpacing) text.lineSpacing = fonts.lineSpacing;
  // The size of a text that shrinks to fit is its maximum.
  if (fonts.customFontSizeOffset && (text.bestFitMinSize <= 0 || fonts.fontMaxSizeOffset)) {
    // A share of the remembered size, cut to a whole number: size 25 at -10 percent gives -2, and
    // so 23.
    const int offset = static_cast<int>(defaults_.fontSize) * fonts.fontSizeOffsetPercent / 100;
    text.fontSize = defaults_.fontSize + static_cast<float>(offset);
  }
  if (fonts.customAlignment) text.align = Aligned(defaults_.align, fonts.alignment);
  if (fonts.customFontStyle) text.fontStyle = fonts.fontStyle;
}

void I18NLabel::RestoreDefaults() {
  if (!text_) return;
  SetFont(*text_, defaults_.font);
  text_->lineSpacing = defaults_.lineSpacing;
  text_->fontSize = defaults_.fontSize;
  text_->align = defaults_.align;
  text_->fontStyle = defaults_.fontStyle;
}

void I18NText::Show(LanguageCode language) {
  // Only the words are left out. The fonts do not go through Show, so they still follow the
  // language.
  if (!_onlyChangeFont) I18NLabel::Show(language);
}

std::string_view I18NText::CustomKey() const { return Trim(_customKey); }

// It only ever swaps left and right.
Align I18NText::Aligned(Align usual, Alignment wanted) const {
  if (wanted == Alignment::kCenter || ColumnOf(usual) == Alignment::kCenter) return usual;
  return InSameRow(usual, wanted);
}

Align I18NTextMesh::Aligned(Align usual, Alignment wanted) const {
  return InSameRow(usual, wanted);
}

void I18NTextMesh::SetFont(Text& text, const Font& font) const {
  text.font = font;
  // Without this the text would keep the material of the font before.
  text.material = font.material;
}

}  // namespace DorvUtils::I18n
