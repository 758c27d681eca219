/*
 * Plays an invitation in two steps. Open hides the buttons and the fireworks and starts the
 * animation, whose call to Effect sets off the fireworks and reveals the buttons a second later.
 */
#include "cash/gain/withdraw_invitations.h"

#include "cash/common/rb_audio_type.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "engine/draw/effects.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kTouchLockSeconds = 0.2f, kButtonDelay = 1;

}  // namespace

void WithdrawInvitation::Open(Action action) {
  callback = std::move(action);
  object().MoveToFront();
  UIManager::Instance().LockUserTouch(kTouchLockSeconds);
  btnRoot->SetActive(false);
  psEffect->object().SetActive(false);
  // typeid gives the class of the actual object, so each derived window plays its own state.
  // Renaming a class means renaming its animator state too.
  animator->Play(TypeName(typeid(*this)));
}

void WithdrawInvitation::Close() { object().SetActive(false); }

void WithdrawInvitation::Effect() {
  PlayCashSound(E_RBAudioType::FireWork);
  psEffect->object().SetActive(true);
  psEffect->Play();
  uIShiny->Play();
  Start(RevealButtons());
}

Routine WithdrawInvitation::RevealButtons() {
  co_await Seconds(kButtonDelay);
  btnRoot->SetActive(true);
}

void WithdrawInvitation::BtnClose() {
  PlayCashClick();
  Close();
}

void WithdrawInvitation::BtnSure() {
  PlayCashClick();
  UIManager::Instance().GetWindow<UIRBWithdrawCash>()->Open(false);
}

void UIRBFirstWithdrawTip::BtnSure() {
  // The base only opens the withdrawal window; this invitation also closes itself.
  WithdrawInvitation::BtnSure();
  Close();
}
