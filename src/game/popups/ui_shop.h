// The shop, which sells every fish up to two levels below the best.
#pragma once

#include "engine/core/component.h"

class Button;
class Image;
class Text;
class UIPopAnimate;
class UISwitchChild;

class fishShopItem : public Component {
 public:
  Handle<Image> icon;
  Handle<Text> levelTex, name;
  Handle<UISwitchChild> btnSiwtch;  // 0 is the lock, 1 the button.
  Handle<Button> buyBtn;            // Its text is the price.

  void Show(int level, bool isOnSale);
};

class UIShop : public Component {
 public:
  // The list is laid out by these: how far apart its rows are, and the local height of `content`
  // while the first row is at the top.
  static constexpr float kRowPitch = 180, kUnscrolledY = -2750;

  Handle<UIPopAnimate> pop;
  Handle<Object> content;  // Child i is the row of level i.

  void Init();
  void OnClickBuyBtn(int index);
  void Close();

 private:
  void OnStart() override;
};
