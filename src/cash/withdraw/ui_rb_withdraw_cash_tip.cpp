/*
 * Compares the balance with the amount in coin and words the dialog to match, with one button that
 * either withdraws or plays a video that earns. AskWithdrawal passes a withdrawal on to the open
 * withdrawal window, which knows the selected row. ADRBSucc redraws the text, since the balance
 * may have grown, and WithDrawSucc closes the dialog.
 */
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"

#include <fmt/core.h>

#include "cash/common/money.h"
#include "cash/common/rb_audio_type.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "engine/draw/text.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

void UIRBWithdrawCashTip::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::ADRBSucc, *this, &UIRBWithdrawCashTip::AdSucc));
  WhileEnabled(RBEventManager::Subscribe(RBEvents::WithDrawSucc, *this,
                                         &UIRBWithdrawCashTip::WithDraw_Succ));
}

void UIRBWithdrawCashTip::Retarget(bool trueFlavour, int cents) {
  if (!UIManager::Instance().IsWindowOpen<UIRBWithdrawCashTip>()) return;
  const auto tip = UIManager::Instance().GetWindow<UIRBWithdrawCashTip>();
  if (tip->isTrue != trueFlavour) return;
  // Widened before multiplying, so the product is worked out in 64 bits and a large amount cannot
  // overflow int.
  tip->coin = std::int64_t{cents} * kCoinsPerFen;
  tip->RefreshMsgTip();
}

void UIRBWithdrawCashTip::Open() {
  offer_.Renew();
  PopIn();
  RefreshMsgTip();
}

bool UIRBWithdrawCashTip::IsBalanceShort() const {
  if (isTrue) return RBManager::I().coins() < coin;
  // This balance is counted in fen, so coin is converted, and the division drops any part of a
  // fen. A balance equal to the amount is enough.
  return FRBManagerServer::I().moneyTotal() < coin / kCoinsPerFen;
}

void UIRBWithdrawCashTip::RefreshMsgTip() {
  const std::string yuan = RBManager::SwitchCoinsToMoney(coin);
  if (IsBalanceShort()) {
    txtDesc->text = fmt::format("您的账户余额不足{}元\n点击下方按钮获取更多现金吧", yuan);
    txtBtn->text = "直接领现金";
  } else if (isTrue) {
    txtDesc->text =
        fmt::format("您的当前余额已达到{}元，\n您可以直接点击下方直接领现金按钮快速提现！", yuan);
    txtBtn->text = "直接提现";
  } else {
    txtDesc->text = withdraw::DaysOrLevelText(withDrawData, FRBDataManager::I().GetLogDayExtra());
    txtBtn->text = "直接领红包";
  }
}

void UIRBWithdrawCashTip::BtnAd() {
  if (isTrue && !IsBalanceShort()) return AskWithdrawal(RBAdType::RedBagWithdraw);
  // The false flavour goes by HasEarnedSpecialWithdrawal instead of the balance. Whatever is not
  // ready to withdraw falls through to the earning video below.
  if (!isTrue && FRBManager::I().HasEarnedSpecialWithdrawal(coin)) {
    return AskWithdrawal(RBAdType::FRedBagWithdraw);
  }
  RBManager::I().ShowRBVideo(RBAdType::WithDrawTip_AdGain, offer_, RBSDKWrapper::kPaysRedPacket,
                             !isTrue);
}

// What it withdraws is the choice in the withdrawal window, which hears the answer while open.
void UIRBWithdrawCashTip::AskWithdrawal(const char* adType) {
  UIManager& windows = UIManager::Instance();
  if (windows.IsWindowOpen<UIRBWithdrawCash>()) {
    windows.GetWindow<UIRBWithdrawCash>()->AskWithdrawal(adType);
  }
}

void UIRBWithdrawCashTip::OnBtnClick(Object& button) {
  if (button.name == "btnAd") BtnAd();
  if (button.name == "btnClose" || button.name == "okBtn") Close();
  PlayCashClick();
}
