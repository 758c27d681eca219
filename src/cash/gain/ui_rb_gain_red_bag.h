// Shows what a video has just paid into the two balances, and offers another video for more.
#pragma once

#include "cash/common/rb_popup.h"
#include "engine/draw/sprite.h"
#include "sdk/video/video_offer.h"

class Button;
class Text;
class UIApkLoad;

class UIRBGainRedBag : public RBPopup {
 public:
  // The true and the false block. Each text carries a UIRollNumber.
  Handle<Object> trsGain, trsFGain;
  Handle<Text> txtGain, txtFGain;
  Handle<Object> videoTip;
  Handle<Text> txtVideoTip;
  Handle<Object> goWithdrawTag;
  Handle<Object> trsGoBottom;
  Handle<UIApkLoad> m_UIApkLoad;
  Handle<Object> goPsRedBagBomb;
  Sprite spRB, spFRB;
  Handle<Button> RBBtn;

  void Open(bool isTrue);
  // Flies what was counted to the balances.
  void Close();

  // Each adds the latest answer to what this opening has counted.
  void RefreshTrueData();
  void RefreshFalseData();
  void RefreshData();

  void BtnAd();
  void BtnGain() { Close(); }
  void OnBtnClick(Object& button) override;

  // Invites the player to a first withdrawal, once in a saved game.
  void FirstWithdrawTip();
  void CheckShowFRBFristWithdraw();
  void RefreshCardAdNativeAd();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Routine Unveil();
  void ShowDownloads();

  int coinGain = 0, coinFGain = 0;
  VideoOffer offer_;
};
