// The tuning panel, where a tester who knows the access code edits the game manager's tunables.
#pragma once

#include "engine/core/component.h"

class InputField;
class Toggle;
class UISwitchChild;

class UITest : public Component {
 public:
  Handle<UISwitchChild> contentSwitch;  // 0 asks for the code, 1 is the tuning page.
  Handle<InputField> inputField;
  // Purchases to an offer, the bubble's pause, the coin fish's cooldown, and FullAdNum.
  Handle<InputField> intput1, intput2, intput3, intput4;
  // The IBU flag, the real-cash layout, and debugging.
  Handle<Toggle> toggle1, toggle2, toggle3;

  void Init();
  void ClickokBtn();
  // Applies the values. While one of them is no number or a negative time it stays open instead.
  void Close();
};
