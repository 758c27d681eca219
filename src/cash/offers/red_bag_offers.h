// Sealed red packets that a video opens.
#pragma once

#include "cash/common/rb_popup.h"
#include "engine/draw/sprite.h"
#include "sdk/video/video_offer.h"

class Button;
class Image;

class RedBagOffer : public RBPopup {
 public:
  // The burst on the seal.
  Handle<Object> goPSClickCircleBtn;

 protected:
  void PopInWith(const std::string& sound);
  // A popup that closes as it asks leaves the video to pay whenever it answers.
  void BreakSeal(const std::string& adType, bool isClosing = false);
  // The video that this opening asked for has started.
  bool IsOwnVideo() const;

 private:
  VideoOffer offer_;
  // Never renewed: each video asked as the popup closes pays once, whenever it answers.
  VideoOffer closingOffer_;
};

// The offer behind the bubble and behind every so many purchases.
class UIRBPassLvRedBag : public RedBagOffer {
 public:
  enum class E_RBPopUpType { PassLv, OpenRB, Pass };

  Handle<Object> goBtnClose;
  Handle<Image> imageTitle;
  Sprite spPassLvTitle, spOpenRBTitle;
  E_RBPopUpType type = E_RBPopUpType::OpenRB;
  Handle<Button> openBtn;

  void Open(E_RBPopUpType inType, bool isShowCloseBtn = true);
  void Close(bool isAd = false);
  void ClickOpen();
  void AdSucc() {
    if (IsOwnVideo()) Close(true);
  }
  void OnBtnClick(Object& button) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

// An offer in the middle of play.
class UIRBGameRedBag : public RedBagOffer {
 public:
  void Open();
  void Close(bool /*isAd*/ = false) { PopOut(); }
  void AdSucc() {
    if (IsOwnVideo()) Close(true);
  }
  void OnBtnClick(Object& button) override;

 private:
  void OnEnable() override;
};

// The stage economy's offer for passing a level.
class UIFRBPassLvAd : public RedBagOffer {
 public:
  Handle<Object> goBtnClose;

  void Open();
  void Close();
  void OnBtnClick(Object& button) override;
};
