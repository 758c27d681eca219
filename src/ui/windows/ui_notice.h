// A popup with a message and an OK button.
#pragma once

#include <string>

#include "engine/core/component.h"

class Text;
class UIPopAnimate;

class UINotice : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Text> NoticeTex;
  Action action;

  void Init(std::string str, Action okAction = nullptr);
  void ClickOkBtn();
  void Close();
};
