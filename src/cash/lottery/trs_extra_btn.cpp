/*
 * Shows the number of saved lottery chances on a button and decides what a click on it does.
 * Refresh reads the record into mGainTimes and picks the look; it runs at the start, on two events
 * and on a timed check. The other methods go by that last count instead of reading the record
 * again. The animation stands still except after set_progress, which sets it creeping until
 * OnUpdate finds that it has arrived.
 */
#include "cash/lottery/trs_extra_btn.h"

#include "cash/common/cash_toast.h"
#include "cash/common/rb_audio_type.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_events.h"

namespace {

constexpr float kCreepSpeed = 0.1f;

}  // namespace

void trsExtraBtn::OnEnable() {
  // The plus signs turn both keys into plain pointers, so that the list has a single element type.
  for (const char* event : {+RBEvents::NextLv, +RBEvents::FRBExtraWithdrawChange_Dirty}) {
    WhileEnabled(RBEventManager::Subscribe(event, *this, &trsExtraBtn::Refresh));
  }
}

void trsExtraBtn::OnStart() {
  mAor->speed = 0;
  Refresh();
}

void trsExtraBtn::Refresh() {
  mGainTimes = static_cast<int>(FRBDataManager::I().extraWithdrawChanceList().size());
  const bool hasChances = mGainTimes > 0;
  goExtraGainRoot->SetActive(hasChances);
  goLight->SetActive(hasChances);
  txtGainTimes->text = std::to_string(mGainTimes);
  txtTitle->text = hasChances ? "<color=yellow>抽奖</color>"
                              : fmt::format("再玩<color=yellow>{}关</color>",
                                            FRBManager::I().GetExtraWithdrawNeedGameTimes().left);
}

void trsExtraBtn::set_progress(float progress) {
  mProgress = progress;
  isDirty = true;
  mAor->speed = kCreepSpeed;
}

void trsExtraBtn::OnUpdate() {
  mCheckInterval -= FrameTime();
  if (mCheckInterval <= 0) {
    // The chances also run out by the clock, so the record is polled. With none shown and none
    // saved there is nothing to refresh, and the check ends there.
    mCheckInterval = kCheckSeconds;
    // Spending the last chance raises no event, so the chances on show count too.
    if (mGainTimes > 0 || !FRBDataManager::I().extraWithdrawChanceList().empty()) Refresh();
  }
  // A progress of 0.4 stops the animation once 40% of it has played. A progress behind the present
  // position stops it on the next update, as it does not run backwards. Clearing isDirty makes the
  // stop happen once for each set_progress.
  if (mGainTimes == 0 && isDirty && mAor->NormalizedTime() >= mProgress) {
    mAor->speed = 0;
    isDirty = false;
  }
}

void trsExtraBtn::OnBtnClick(Object& button) {
  if (button.name != "trsExtraBtn") return;
  PlayCashClick();
  if (mGainTimes == 0) return CashToast("任务未完成，继续闯关吧!");
  UIManager::Instance().GetWindow<UIRBWithdrawCash>()->Open(true);
}
