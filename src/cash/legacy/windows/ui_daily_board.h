// The seven-day sign board, where a video signs the player in for the day.
#pragma once

#include <string_view>

#include "engine/core/component.h"

class Button;
class Text;
class UIPopAnimate;

namespace DorvNative::RedPacket {

class UIDailyBoard : public Component {
 public:
  Handle<UIPopAnimate> pop;
  // The day cells, each with the children "Text" and "Sign".
  Handle<Object> layout;
  // Has a Text, a BhvSine and a ColorEffect on or below it.
  Handle<Button> signButton;
  Handle<Text> signAmountText;

  void Init();
  void Refresh();
  void SignDay();
  // "sign" or "close".
  void OnButtonDown(std::string_view type);
};

}  // namespace DorvNative::RedPacket
