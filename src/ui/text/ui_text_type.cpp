/*
 * Reveals a label's text one character at a time in a routine that waits between characters.
 * SetText stores the final text without speed marks, stops earlier routines and starts Type, which
 * at each position tries a speed mark, then markup, then a plain letter. SkipTypeText cuts this
 * short by showing the stored final text. The text is handled as UTF-32, so one step is one code
 * point and no multibyte character is split.
 */
#include "ui/text/ui_text_type.h"

#include <optional>

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "engine/platform/strings.h"

namespace {

using Letters = std::u32string_view;

constexpr Letters kSpeedMark = U"[speed=";
constexpr Letters kSizeTag = U"<size=";
constexpr Letters _uiCloseSymbols[] = {U"</b>", U"</i>", U"</size>", U"</color>"};
constexpr size_t kBracketItemLength = 8;
constexpr size_t kColorTagLength = 17;  // As in <color=#RRGGBBAA>.

// Takes a speed mark off the front of `text` and returns the speed that it sets.
std::optional<float> TakeSpeedMark(Letters& text) {
  if (!text.starts_with(kSpeedMark)) return std::nullopt;
  text.remove_prefix(kSpeedMark.size());
  // For "[speed=0.2]Hi" the value is "0.2" and "Hi" remains. Without a closing bracket the value
  // is all that is left, and the min below keeps the removal within the text.
  const Letters value = text.substr(0, text.find(U']'));
  text.remove_prefix(std::min(value.size() + 1, text.size()));
  // A value that is no number falls back on kUsualSpeed, not on the component's own default.
  return ParseNumber<float>(EncodeUtf8(value)).value_or(UITextType::kUsualSpeed);
}

// What is added at once instead of being typed.
struct Markup {
  size_t length;
  // What closes the tag that is open after it, unless that stays as it was.
  std::optional<std::string_view> closer;
};

std::optional<Markup> MarkupAt(Letters text) {
  const auto endsAt = [text](size_t length, char32_t last) {
    return text.size() >= length && text[length - 1] == last;
  };
  // Any bracketed item of exactly 8 letters, such as "[item01]", appears in one step. It leaves
  // the open tag as it was, hence no closer.
  if (text.starts_with(U'[') && endsAt(kBracketItemLength, U']')) {
    return Markup{kBracketItemLength, std::nullopt};
  }
  if (text.starts_with(U"<b>")) return Markup{3, "</b>"};
  if (text.starts_with(U"<i>")) return Markup{3, "</i>"};
  // Its ">" is typed like a letter.
  if (text.starts_with(U"<color=#") && endsAt(kColorTagLength, U'>')) {
    return Markup{kColorTagLength - 1, "</color>"};
  }
  if (const size_t end = text.find(U'>'); text.starts_with(kSizeTag) && end != Letters::npos) {
    const Letters size = text.substr(kSizeTag.size(), end - kSizeTag.size());
    // The size must parse as a number; otherwise the tag is typed out letter by letter. For
    // "<size=30>" the ">" is at index 8, so the length is 9.
    if (ParseNumber<float>(EncodeUtf8(size))) return Markup{end + 1, "</size>"};
  }
  for (const Letters tag : _uiCloseSymbols) {
    // An empty closer clears the one that was held, whereas nullopt would keep it.
    if (text.starts_with(tag)) return Markup{tag.size(), ""};
  }
  return std::nullopt;
}

std::string Take(Letters& text, size_t count) {
  std::string taken = EncodeUtf8(text.substr(0, count));
  text.remove_prefix(count);
  return taken;
}

UITextType& TypewriterOf(Text& label) { return label.object().GetOrAdd<UITextType>(); }

}  // namespace

void UITextType::Init() {
  // SetText and SkipTypeText call this too, so they do not depend on OnCreate having found the
  // label.
  if (!label) label = object().Get<Text>();
}

void UITextType::OnCreate() {
  Init();
  if (activeAtStart) Start(TypeOwnText());
}

void UITextType::OnDisable() {
  // Acts only when the object itself is inactive in the tree; disabling just the component leaves
  // the flag alone.
  if (!object().IsActiveInTree()) run_.isTyping = false;
}

Routine UITextType::TypeOwnText() {
  // Empties the label so that nothing shows during the delay. The final text is stored before the
  // wait, so a skip in that time can already show it, although IsSkipable is still false.
  const std::string text = std::exchange(label->text, "");
  run_._finalText = ReplaceSpeed(text);
  co_await Seconds(delay);
  SetText(text);
}

void UITextType::SetText(std::string text, float speed) {
  Init();
  if (speed > 0) _defaultSpeed = speed;
  run_._finalText = ReplaceSpeed(text);
  label->text.clear();
  // Has to come before Start, or an earlier run would go on writing to the same label.
  StopRoutines();
  Start(Type(std::move(text)));
}

Routine UITextType::Type(std::string text) {
  run_.isTyping = true;
  // The views in the loop point into this string, which has to live as long as the routine does.
  const std::u32string letters = DecodeUtf8(text);
  std::string _currentText, closer;
  float speed = _defaultSpeed;
  for (Letters rest = letters; !rest.empty();) {
    // Speed marks are tried first because one of 8 letters would also pass for a bracketed item.
    // The new pace lasts until the next mark and leaves _defaultSpeed unchanged.
    if (const auto newSpeed = TakeSpeedMark(rest)) {
      speed = *newSpeed;
    } else if (const auto markup = MarkupAt(rest)) {
      _currentText += Take(rest, markup->length);
      if (markup->closer) closer = *markup->closer;
    } else {
      _currentText += Take(rest, 1);
      // The closer keeps the markup balanced at each step: "<b>Hi</b>" shows as "<b>H</b>" and
      // then "<b>Hi</b>".
      label->text = _currentText + closer;
      OnTyping();
      co_await Seconds(speed);
    }
  }
  label->text = _currentText + closer;  // The text may end in markup.
  // Cleared before the listeners run, so they see the typing as over and a text that they start is
  // not marked as finished.
  run_.isTyping = false;
  OnTypeComplete();
  CallBack();
}

void UITextType::SkipTypeText() {
  Init();
  StopRoutines();
  run_.isTyping = false;
  // Typing is not checked here, so a call after the end invokes the callback again, and one before
  // any text was given empties the label.
  label->text = run_._finalText;
  CallBack();
}

void UITextType::CallBack() const {
  // Calls a copy, since the callback may itself set a new one and so replace the function that is
  // running. It is not cleared and serves later texts too.
  if (const OnComplete callback = run_._onCompleteCallback) callback();
}

std::string UITextType::ReplaceSpeed(std::string_view text) {
  const std::u32string letters = DecodeUtf8(text);
  std::string kept;
  for (Letters rest = letters; !rest.empty();) {
    // Drops speed marks only; "[speed=0.2]<b>Hi</b>" becomes "<b>Hi</b>".
    if (!TakeSpeedMark(rest)) kept += Take(rest, 1);
  }
  return kept;
}

void UITextTypeUtility::TypeText(Text& label, std::string text, float speed,
                                 UITextType::OnComplete onComplete) {
  UITextType& typewriter = TypewriterOf(label);
  typewriter.SetText(std::move(text), speed);
  typewriter.SetOnComplete(std::move(onComplete));
}

bool UITextTypeUtility::IsSkipable(Text& label) { return TypewriterOf(label).IsSkipable(); }

void UITextTypeUtility::SkipTypeText(Text& label) { TypewriterOf(label).SkipTypeText(); }
