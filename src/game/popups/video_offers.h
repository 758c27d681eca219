// What the main screen offers in return for a video: coins, the coin fish and auto-merge.
#pragma once

#include "game/popups/advert_popup.h"

class Text;

class UIAddCoin : public AdvertPopup {
 public:
  Handle<Text> coinNumTex;
  double coinNum = 0;

  void Init(double num);
  void ClickGetBtn();
};

class UICoinFish : public AdvertPopup {
 public:
  Handle<Text> numTex;
  double coins = 0;
  // Runs when the video pays, also after this popup has gone with its scene.
  Action action;

  void Init(double coinNum, Action okAction);
  void ClickGetBtn();
};

class UIAuoMix : public AdvertPopup {
 public:
  Handle<Text> remainCountsTex;

  void Init();
  void ClickAutoMixBtn();

  // On the main screen that is there when the video pays, or else on the next one to open.
  static void RunAutoMix();
};
