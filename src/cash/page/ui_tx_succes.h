// Confirms a withdrawal that was made on the withdraw page.
#pragma once

#include <string>

#include "engine/core/component.h"

class Text;
class UIPopAnimate;

class UITXSucces : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Text> NoticeText;
  // The block that offers the QQ contact.
  Handle<Object> qqGrid;

  // `num` is in coins.
  void Init(int num);
  void Close();
  void BtnShare();
  void ClickCopyBtn();

 private:
  std::string qqStr;
};
