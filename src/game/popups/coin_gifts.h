// The popups that give coins for nothing: the pond's offline earnings, and a plain gift.
#pragma once

#include "game/popups/advert_popup.h"

class Text;

// Adds them to the saved game, and shows them flying to the counter.
void GiveCoins(double coins);

class UIOffline : public AdvertPopup {
 public:
  Handle<Text> timerTex;  // The time away takes the place of its "{0}".
  Handle<Text> numTex;
  double coinNum = 0;

  void Init();
  void ClickGetBtn();
  void ClickDoubleGetBtn() { Collect(2 * coinNum); }

 private:
  void Collect(double coins);
};

class UILessCoins : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Text> coinNumTex;
  int num = 0;

  void Init(int coinNum);
  void ClickGetBtn();
  void Close();
};
