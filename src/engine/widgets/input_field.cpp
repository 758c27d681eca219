/*
 * Edits text as whole characters and stores it as UTF-8. Typing, keys and SetValue each build the
 * new characters and a caret, and hand both to Edit, which stores them, redraws through Show and
 * then raises the event. Show chooses the stretch of text that fits the label and holds the caret.
 * GapPosition turns an index into a distance within that stretch, for the caret mark and for
 * finding the character under a press.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/platform/strings.h"

namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;

bool IsControlCharacter(char32_t character) { return character < U' ' || character == 0x7F; }

}  // namespace

void InputField::SetValue(std::string value) {
  std::u32string characters = DecodeUtf8(value);
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) {
    characters.resize(characterLimit);
  }
  Edit(characters, characters.size());
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!label) return;
  const Object& line = label->object();
  const float x = line.ToLocal({event.position, 0}).x - line.LocalRect().min.x;
  // The caret passes a character once the press lies beyond its middle. With gaps at 0, 20 and 40,
  // a press at 25 lands on gap 1.
  caret_ = first_;
  while (caret_ < last_ && (GapPosition(caret_) + GapPosition(caret_ + 1)) / 2 < x) ++caret_;
  Show();
}

void InputField::OnSelect(const PointerEvent&) {
  if (!label) return;
  caretMark_ = Handle(label->object().AddChild("caret", [this](Object& mark) {
    mark.anchorMin = mark.anchorMax = {0, 0.5f};
    mark.sizeDelta = {kCaretWidth, label->fontSize};
    Image& image = mark.Add<Image>();
    image.color = label->color;
    image.takesTouches = false;
  }));
  Show();
}

void InputField::OnUpdateSelected(const PointerEvent&) {
  // The mark shows for the first half of each period. Show restarts the period, so the caret is
  // visible right after an edit.
  blinkTime_ = std::fmod(blinkTime_ + FrameTime(), kBlinkSeconds);
  if (caretMark_) caretMark_->Need<Image>().color.a = blinkTime_ < kBlinkSeconds / 2 ? 1 : 0;
}

void InputField::OnText(std::string_view text) {
  std::u32string characters = DecodeUtf8(value_);
  // Works on copies, so that a text of several characters makes a single edit and at most one
  // event.
  size_t caret = caret_;
  for (const char32_t character : DecodeUtf8(text)) {
    // Checked for each character, so a long text is cut rather than refused: with a limit of 5,
    // "xyz" added to "abcd" leaves just the x.
    const bool isFull = characterLimit > 0 && std::ssize(characters) >= characterLimit;
    if (!isFull && !IsControlCharacter(character)) characters.insert(caret++, 1, character);
  }
  Edit(characters, caret);
}

void InputField::OnKey(input::Key key) {
  using enum input::Key;
  std::u32string characters = DecodeUtf8(value_);
  // At the start this equals the caret, so Backspace erases nothing and raises no event.
  const size_t previous = caret_ > 0 ? caret_ - 1 : 0;
  switch (key) {
    case kBackspace:
      return Edit(characters.erase(previous, caret_ - previous), previous);
    case kDelete:
      // At the end this erases nothing. A caret beyond the end would throw, which the limit in
      // Edit prevents.
      return Edit(characters.erase(caret_, 1), caret_);
    case kLeft:
      return Edit(characters, previous);
    case kRight:
      return Edit(characters, caret_ + 1);
    case kHome:
      return Edit(characters, 0);
    case kEnd:
      return Edit(characters, characters.size());
    case kEnter:
      return input::Select(nullptr);
  }
}

void InputField::OnDeselect(const PointerEvent&) {
  if (caretMark_) caretMark_->DestroyNow();
  // A copy, so that a listener that calls SetValue does not change the string it is reading.
  onEndEdit(std::string(value_));
}

void InputField::Edit(std::u32string characters, size_t caret) {
  const std::string value = EncodeUtf8(characters);
  const bool changed = std::exchange(value_, value) != value;
  caret_ = std::min(caret, characters.size());
  Show();
  // Comes last, when value, caret and label agree, because a listener may edit the field again.
  if (changed) onValueChanged(value);
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(value_.empty());
  if (!label) return;
  label->hasMarkup = label->wraps = false;

  const std::u32string glyphs = Glyphs();
  const float room = label->object().Size().x;
  const auto fits = [&](size_t first, size_t last) {
    // A label without width counts as having room for everything; otherwise the search for a start
    // would find nothing that fits.
    return room <= 0 || WidthOf(glyphs.substr(first, last - first)) <= room;
  };
  // The caret stays in sight, and as much as fits round it.
  first_ = std::min(first_, caret_);
  while (!fits(first_, caret_)) ++first_;
  // Grows to the right first, then to the left, which fills the room again after text was erased.
  // If 5 equal characters fit and the caret moves from the start to 8 of 10, characters 3 to 8 are
  // shown.
  last_ = caret_;
  while (last_ < glyphs.size() && fits(first_, last_ + 1)) ++last_;
  while (first_ > 0 && fits(first_ - 1, last_)) --first_;

  label->text = EncodeUtf8(glyphs.substr(first_, last_ - first_));
  if (caretMark_) caretMark_->anchoredPosition.x = GapPosition(caret_);
  blinkTime_ = 0;
}

std::u32string InputField::Glyphs() const {
  const std::u32string characters = DecodeUtf8(value_);
  return isSecret ? std::u32string(characters.size(), U'•') : characters;
}

float InputField::WidthOf(std::u32string_view glyphs) const {
  if (glyphs.empty()) return 0;
  // Measures by lending the text to the label and then putting the old one back. The result counts
  // on Show having switched off markup and wrapping.
  std::string shown = std::exchange(label->text, EncodeUtf8(glyphs));
  const float width = label->PreferredSize().x;
  label->text = std::move(shown);
  return width;
}

float InputField::GapPosition(size_t index) const {
  const std::u32string shown = Glyphs().substr(first_, last_ - first_);
  const float spare = label->object().Size().x - WidthOf(shown);
  // The index must lie from `first_` to `last_`, as the subtraction is unsigned. A text 120 wide,
  // centred in 200, starts at 40.
  return spare * AlignShares(label->align).x + WidthOf(shown.substr(0, index - first_));
}
