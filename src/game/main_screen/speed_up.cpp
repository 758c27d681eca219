/*
 * Runs a countdown that a paid video starts. The payment calls Boost on whichever main screen is
 * open by then, or leaves a flag in OwedRewards; OnUpdate counts the ticks down, and SetRunning
 * switches the flag, label and button together at both ends.
 */
#include "game/main_screen/speed_up.h"

#include "cash/stages/frb_data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/tools/capped.h"
#include "game/main_screen/ui_game_main.h"
#include "game/owed_rewards.h"
#include "game/tools/game_ctrl.h"
#include "sdk/video/rewarded_video.h"

void speedUp::OnCreate() {
  button->onClick.Add(*this, [this] { ClickButton(); });
}

// A video that pays after a relogin doubles the income of the main screen that is there then, or
// of the next one to open.
void speedUp::ClickButton() {
  WatchVideo(*this, offer_, kVideoNotReadyText, {.pay = [] {
    auto& record = RBSDKWrapper::FRBDataManager::I();
    record.set_adNum_special(AddCapped(record.adNum_special(), 1));
    if (UIGameMain* screen = UIGameMain::Find()) {
      screen->speedItem->Boost();
    } else {
      OwedRewards::I().speedUp = true;
    }
  }});
}

void speedUp::Boost() {
  timer = 0;
  num = kTicks;
  text->text = GameCtrl::SecondsToMMSS(num);
  SetRunning(true);
}

void speedUp::OnUpdate() {
  if (!isSpeedUp) return;
  timer += FrameTime();
  if (timer < kTickSeconds) return;
  // Taking off one tick instead of zeroing keeps the overshoot, so 60 ticks of 1.5 s last 90 s. A
  // long frame still counts one tick, and the rest follow in later frames.
  timer -= kTickSeconds;
  text->text = GameCtrl::SecondsToMMSS(--num);
  if (num <= 0) StopTimer();
}

void speedUp::SetRunning(bool isRunning) {
  isSpeedUp = isRunning;
  text->object().SetActive(isRunning);
  button->interactable = !isRunning;
  UIGameMain::Current().RefreshFish();
}
