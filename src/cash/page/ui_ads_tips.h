// Says that the balance is short of a tier, offers videos to fill it, and then the withdrawal.
#pragma once

#include "engine/core/component.h"
#include "sdk/ads/records.h"
#include "sdk/video/video_offer.h"

class Text;
class UIPopAnimate;
class UISwitchChild;

class UIAdsTips : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Text> tex;
  // The video button, then the withdraw button.
  Handle<UISwitchChild> swich;

  // `money` is the tier's amount in yuan.
  void Init(float money, const DorvNative::Ads::WithDrawJsonMissionData& tier);
  void RefreshUI();
  void ClickAdsBtn();
  void ClickTXBtn();
  void Close();

 private:
  void OnEnable() override;

  void OnRewardTaken(bool) { RefreshUI(); }
  void Show(bool isEnough);
  void FinishWithdrawal(bool isPaid);

  // A withdrawal belongs to the opening that asked for it.
  VideoOffer offer_;
  float curMoney = 0;
  DorvNative::Ads::WithDrawJsonMissionData dataNow;
};
