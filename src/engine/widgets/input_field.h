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
  void SetValue(std::string value);

 private:
  std::string value_;
};
