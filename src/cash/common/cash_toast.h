// The toast of the cash screens: a short text that rises and fades above everything else.
#pragma once

#include <string>

#include "engine/core/component.h"

class Text;

inline constexpr char kCashQueuedText[] = "红包排队中，请稍后重新尝试~";

// UIRBTipsCtr::ShowMsg, or nothing in a scene that has no toast.
void CashToast(const std::string& msg);

class UIRBTipsCtr : public Component {
 public:
  Handle<Object> trsRoot;
  // Carries a UIRBMsgTip, and is cloned for each message.
  Handle<Object> goMsgTip;

  // Raises an error when the scene has none.
  static UIRBTipsCtr& I();

  void ShowMsg(const std::string& msg);

 private:
  void OnCreate() override;
};

// One toast. Its object carries a CanvasGroup.
class UIRBMsgTip : public Component {
 public:
  // Carries a SizeFitter.
  Handle<Text> txtInfo;

  // Shows the text, and destroys the object afterwards.
  void Msg(const std::string& msg);
};
