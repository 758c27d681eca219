// Toasts that come from the scene's pool "UIMsgTip", one object to a message.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "framework/singletons/singleton.h"

class Text;

class MsgTip : public Component {
 public:
  // Its parent is the plate behind it.
  Handle<Text> txtInfo;
  bool isShow = false;

  // Waits, rises, fades and hides itself. Ignored while it is showing.
  void Msg(const std::string& msg);

 private:
  void FitPlateToText();
};

class TipManager : public DorvUtils::Singleton<TipManager> {
 public:
  // The parent of the toasts.
  Handle<Object> trsRoot;

  // Raises an error when the scene has no such pool.
  void ShowMsg(const std::string& msg);
};
