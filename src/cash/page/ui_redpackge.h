// A sealed red packet that a coupon video opens.
#pragma once

#include "engine/core/component.h"
#include "sdk/video/video_offer.h"

class UIPopAnimate;

class UIRedpackge : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Object> closeBtn;

  void Init();
  void ClickOpenRedPackge();
  void ClickCloseBtn();
  void Close();

 private:
  void OnEnable() override;

  Routine RevealCloseButton();
  VideoOffer offer_;
};
