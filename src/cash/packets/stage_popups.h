// The small popups of the stage economy.
#pragma once

#include "cash/common/rb_popup.h"
#include "engine/draw/sprite.h"
#include "sdk/video/video_offer.h"

class Image;
class Text;

// How far the balance has come towards a withdrawal.
class UIFRBContinuePlay : public RBPopup {
 public:
  Handle<Text> txtGainTag, txtTargetTip;
  Handle<Image> imgPg;
  float targetValue = 0;  // In yuan.

  void Open();
  void Close() { PopOut(); }
  void OnBtnClick(Object& button) override;
};

// Announces a gain and closes by itself.
class UIFRBGainRB : public RBPopup {
 public:
  Handle<Text> txtValue;
  Sprite spRB;

  void Open(int coins, bool isFullScreenAd = false);
  void Close() { PopOut(); }

 private:
  Routine CloseSoon();

  bool mIsFullScreenAd_passLv = false;
};

// How few games are left until the next lottery chance.
class UIFRBLuckTip : public RBPopup {
 public:
  Handle<Text> txtDiffDesc, txtTime;

  void Open();
  void Close() { PopOut(); }
  void OnBtnClick(Object& button) override;
};

// The reward for passing a level, which the player may trade for a video's.
class UIFRBPassLv : public RBPopup {
 public:
  Handle<Text> txtGain;
  Handle<Object> goClose;
  Sprite spFrb;

  void Open();
  // Grants the reward unless a video takes its place.
  void Close(bool isAd = false);
  void OnBtnClick(Object& button) override;

 private:
  void OnEnable() override;
  void OnVideoStart();

  int coinsGain = 0;
  VideoOffer offer_;  // The video, either/or with the coins.
};

// Says that the balance can be withdrawn.
class UIFRBWithdrawTip : public RBPopup {
 public:
  Handle<Text> txtCoin;

  void Open();
  void Close() { PopOut(); }
  void OnBtnClick(Object& button) override;
};
