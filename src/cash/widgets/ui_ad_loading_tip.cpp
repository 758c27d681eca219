/*
 * Adds up frame time from Open on and, after 30 seconds without a Close, shows a toast and hides
 * the overlay.
 */
#include "cash/widgets/ui_ad_loading_tip.h"

#include "cash/common/cash_toast.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace {

constexpr float kLongestWait = 30;

}  // namespace

void UIAdLoadingTip::Open() {
  object().SetActive(true);
  object().MoveToFront();
  // Opening again grants the full wait.
  time_ = 0;
  Log("UIAdLoadingTip Open");
}

void UIAdLoadingTip::Close() { object().SetActive(false); }

void UIAdLoadingTip::OnUpdate() {
  time_ += FrameTime();
  if (time_ < kLongestWait) return;
  time_ = 0;
  CashToast(kCashQueuedText);
  Close();
}
