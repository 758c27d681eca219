// The red packet that a run of merges or a level award has paid.
#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "sdk/video/video_offer.h"

class Text;
class UIPopAnimate;

class UIGameRedpackge : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Text> coinNumTex, noticeTexOBj;
  Sprite spFrb;

  void Init(int coinNum, bool isLevelUpAward = false);
  void Close();
  void ClickGetLessCoinBtn();
  void ClickDoubleGetCoinBtn();
  void ADShow_RedBag();

 private:
  void OnEnable() override;

  int addCoinNum = 0;
  VideoOffer offer_;  // The double, either/or with the single packet.
};
