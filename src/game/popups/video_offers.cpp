/*
 * Three popups that trade a video for a reward. Init opens the popup and sets up its offer, and
 * the button gives WatchVideo two steps: `pay` for the reward and `react` for closing the popup.
 * The pay steps work on copied values or are static, so they do not need the popup to be there
 * still.
 */
#include "game/popups/video_offers.h"

#include <fmt/core.h>

#include "engine/draw/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/global_event.h"
#include "framework/tools/string_tool.h"
#include "game/main_screen/ui_game_main.h"
#include "game/owed_rewards.h"
#include "game/popups/coin_gifts.h"
#include "game/popups/popup_rules.h"
#include "sdk/video/rewarded_video.h"

void UIAddCoin::Init(double num) {
  Open();
  coinNum = num;
  coinNumTex->text = "+" + StringTool::FormatKMBT(num, "F2");
}

void UIAddCoin::ClickGetBtn() {
  WatchVideo(*this, offer_, kVideoNotReadyText,
             {.pay = [coins = coinNum] { GiveCoins(coins); }, .react = [this] { Close(); }});
}

void UICoinFish::Init(double coinNum, Action okAction) {
  Open();
  coins = coinNum;
  action = std::move(okAction);
}

void UICoinFish::ClickGetBtn() {
  WatchVideo(*this, offer_, kVideoNotReadyText,
             {.pay =
                  [coins = coins, action = action] {
                    // The action runs ahead of the save, so that the save takes in what it changes
                    // in the saved game together with the coins.
                    if (action) action();
                    GameSave::Data().coins += coins;
                    GameSave::Save();
                  },
              .react = [this] { Close(); }});
}

// On the loading screen there is no board to merge, so the next main screen takes the day's use.
void UIAuoMix::RunAutoMix() {
  UIGameMain* screen = UIGameMain::Find();
  if (!screen) {
    OwedRewards::I().autoMix = true;
    return;
  }
  screen->ClickAutoMixBtn();
  --GameSave::Data().autoMixCount;
  GameSave::Data().autoMixEndTime = wallclock::Now().Text();
  GameSave::Save();
}

void UIAuoMix::Init() {
  Open();
  AudioManager::Instance().Play("autoMix");
  // Renewed before the text is made, so that the count on show is the restored one.
  if (rules::RenewAutoMixVideos(GameSave::Data(), wallclock::Now())) GameSave::Save();
  remainCountsTex->text = fmt::format("今日剩余{}次", GameSave::Data().autoMixCount);
}

void UIAuoMix::ClickAutoMixBtn() {
  // Checked before the video starts, since RunAutoMix takes one use off without looking at how
  // many are left.
  if (GameSave::Data().autoMixCount <= 0) {
    return GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "今日剩余次数不足，明日再来");
  }
  WatchVideo(*this, offer_, kVideoNotReadyText, {.pay = RunAutoMix, .react = [this] { Close(); }});
}
