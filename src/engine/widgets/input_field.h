// One line of text that the player can edit.
#pragma once

#include <string>

#include "engine/widgets/button.h"

class Text;

class InputField : public Control {
 public:
  InputField() : Control(kSelect) { pressedScale = 1; }

  Handle<Text> label;
  // Active while the field is empty.
  Handle<Object> placeholder;
  int characterLimit = 0;
  // Shows a dot for each character.
  bool isSecret = false;
  Event<const std::string&> onValueChanged, onEndEdit;

  const std::string& Value() const { return value_; }
  // Raises onValueChanged when that changes it.
  void SetValue(std::string value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect(const PointerEvent&) override;
  void OnUpdateSelected(const PointerEvent&) override;
  void OnText(std::string_view text) override;
  void OnKey(input::Key key) override;
  void OnDeselect(const PointerEvent&) override;

 protected:
  void OnStart() override { Show(); }

 private:
  void Edit(std::u32string characters, size_t caret);
  void Show();
  std::u32string Glyphs() const;
  float WidthOf(std::u32string_view glyphs) const;
  // Where the label draws the gap before this character, from the label's left edge.
  float GapPosition(size_t index) const;

  std::string value_;
  // In characters. A value that is too long for the label is shown from `first_` to `last_`.
  size_t caret_ = 0, first_ = 0, last_ = 0;
  Transient<Handle<Object>> caretMark_;  // Exists while the field is being edited.
  float blinkTime_ = 0;
};
