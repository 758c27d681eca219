// The base of the popups under which the native advert takes the banner's place.
#pragma once

#include "engine/core/component.h"
#include "sdk/video/video_offer.h"

class UIPopAnimate;

class AdvertPopup : public Component {
 public:
  Handle<UIPopAnimate> pop;

  void Close();
  // Turning the offer down brings a card advert.
  void ClickCloseBtn();

 protected:
  // Each opening is an offer of its own.
  void Open();

  VideoOffer offer_;
};
