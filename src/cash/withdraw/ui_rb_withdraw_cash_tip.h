// Tells the player what a withdrawal still lacks, and offers the video that helps.
#pragma once

#include "cash/common/rb_popup.h"
#include "cash/withdraw/withdraw_rules.h"
#include "sdk/video/video_offer.h"

class Text;

class UIRBWithdrawCashTip : public RBPopup {
 public:
  Handle<Text> txtDesc, txtBtn;

  // Set these before Open. The flavour: a tier of the true red bag, or the item `withDrawData`.
  bool isTrue = false;
  std::int64_t coin = 0;
  withdraw::Item withDrawData;

  // Has the dialog ask for another amount, if it is open in that flavour.
  static void Retarget(bool trueFlavour, int cents);

  void Open();
  void Close() { PopOut(); }
  void RefreshMsgTip();
  void BtnAd();
  void OnBtnClick(Object& button) override;

  void AdSucc() { RefreshMsgTip(); }
  void WithDraw_Succ() { Close(); }
  void UIRBGainRedBag_Close() {}

 private:
  void OnEnable() override;

  bool IsBalanceShort() const;
  void AskWithdrawal(const char* adType);
  VideoOffer offer_;
};
