// The withdrawal window, in which a balance is paid out to WeChat.
#pragma once

#include "engine/core/component.h"
#include "sdk/video/video_offer.h"

class ScrollView;
class Text;
class UIFWithdrawCashRoot;
class UIWithdrawCashRoot;
class UIWithdrawCashRootOld;

class UIRBWithdrawCash : public Component {
 public:
  Handle<UIWithdrawCashRoot> uIWithdrawCashRoot;
  Handle<UIFWithdrawCashRoot> uIFWithdrawCashRoot;
  Handle<UIWithdrawCashRootOld> uIWithdrawCashRootOld;
  Handle<Text> txtGameIntro;
  // Holds the panels and the rules.
  Handle<ScrollView> scrollView;
  bool isSetGameIntro = false;  // No rule reads it.

  void Open(bool isRunTurntable = false);
  void Close();
  void BtnClose();
  void BtnRecord();

  // Fetches the records, then the tiers, and shows them.
  void RefreshData();
  void RefreshFalseList();
  // After any video: a withdrawal video starts its withdrawal.
  void ADShow_RedBag();
  // What a withdrawal video asked for now belongs to: this opening of the window while it is open,
  // else `otherwise`.
  static const VideoOffer& WithdrawalOffer(const VideoOffer& otherwise);

  // The panels show the level and the content themselves.
  void RefreshRoleLv() {}
  void RefreshContent() {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  Routine CloseAdverts();
  void ShowData();
  void WithdrawTrue();
  void WithdrawFalse();
  void Celebrate(int cents);

  VideoOffer offer_;  // Binds a withdrawal video to the opening that asked for it.
  // The modes as they were when the window was made.
  bool isTrueOpen = true, isFalseOpen = true;
};
