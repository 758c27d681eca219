/*
 * Shows the coins put by for tomorrow in a bubble and in a popup, both of which read the amount
 * from RBManager. The bubble reads it at the start and at each ADRBSucc, and then comes and goes
 * on frame time. The popup counts up from nothing at each opening.
 */
#include "cash/offers/savings_pot.h"

#include <cmath>

#include "cash/managers/rb_manager.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/tween/tween.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_events.h"

namespace {

constexpr float kHiddenSeconds = 2, kShownSeconds = 5;
constexpr float kCountDelay = 0.5f, kCountSeconds = 0.75f;

}  // namespace

void UIPigTip::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::ADRBSucc, *this, &UIPigTip::ADShow_RedBag));
}

void UIPigTip::OnStart() {
  ADShow_RedBag();
  if (coin > 0) RefreshShow();
}

void UIPigTip::ADShow_RedBag() {
  coin = RBManager::I().GetTomorrowCoins();
  goRoot->SetActive(coin > 0);
  if (coin > 0) txtMoney->text = std::to_string(coin);
}

void UIPigTip::RefreshShow() {
  goRoot->SetActive(true);
  goMoneyRoot->SetActive(index % 2 == 0);
  goTipRoot->SetActive(index % 2 != 0);
}

// Only one timer runs at a time: 2 seconds hidden, then 5 shown. The index moves on as the bubble
// hides, so an even index shows the amount and the odd one after it the hint.
void UIPigTip::OnUpdate() {
  if (coin <= 0) return;
  if (hideTime > 0) {
    hideTime -= FrameTime();
    if (hideTime > 0) return;
    showTime = kShownSeconds;
    RefreshShow();
  } else if (showTime > 0) {
    showTime -= FrameTime();
    if (showTime > 0) return;
    goRoot->SetActive(false);
    ++index;
  } else {
    hideTime = kHiddenSeconds;
  }
}

void UIRBSavingPot::Open() {
  PopIn();
  const auto start = [] { return 0.0f; };
  const auto show = [this](float coins) { txtMoney->text = std::to_string(std::lrint(coins)); };
  const auto total = static_cast<float>(RBManager::I().GetTomorrowCoins());
  // Opening again during a count would otherwise leave two tweens writing the same text.
  tween::Kill(*this);
  show(0);
  tween::Value(*this, start, show, total, kCountSeconds).Delay(kCountDelay);
}

void UIRBSavingPot::OnBtnClick(Object& button) {
  if (button.name != "btnClose" && button.name != "btnNextDay") return;
  PlayCashClick();
  Close();
}
