// Shows what a coupon video paid, with a bonus of the game's own red packets on top.
#pragma once

#include "engine/core/component.h"
#include "sdk/ads/records.h"
#include "sdk/video/video_offer.h"

class CanvasGroup;
class Text;
class UIPopAnimate;

class UIGetRp : public Component {
 public:
  Handle<UIPopAnimate> pop;
  // The bonus, and the service's coins.
  Handle<Object> rpGrid, cashGrid;
  Handle<Text> rpText, cashText;
  // Carries the take button.
  Handle<CanvasGroup> getBtn;
  Handle<Object> noticeBg;
  Handle<Text> noticeText;

  // Adds to what is shown, until the window is closed.
  void Init(const DorvNative::Ads::CoinsChangeData& answer);
  // Draws a bonus.
  static int GetRPNum();
  void ClickGetBtn();
  void ClickDoubleGetBtn();
  // The bonus is lost unless it was taken.
  void Close();

 private:
  Routine Reveal();
  void StopReveal();

  bool isHaveCash = false;
  int rpNum = 0, realNum = 0;
  DorvNative::Ads::CoinsChangeData data;
  VideoOffer offer_;
};
