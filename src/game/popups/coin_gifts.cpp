/*
 * Pays out the coins of two gift popups, both through GiveCoins. The offline popup works out its
 * pay once, in Init, and keeps it in coinNum for either button. Until Collect pays, QuitTimeKeeper
 * holds the seconds away as unpaid.
 */
#include "game/popups/coin_gifts.h"

#include <fmt/core.h>

#include "engine/draw/text.h"
#include "engine/platform/strings.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/global_event.h"
#include "framework/tools/string_tool.h"
#include "game/game_manager.h"
#include "game/popups/popup_rules.h"
#include "game/quit_time_keeper.h"
#include "ui/windows/ui_pop_animate.h"

void GiveCoins(double coins) {
  GameSave::Data().coins += coins;
  // Saving comes before the event, so the coins are kept whatever becomes of their flight.
  GameSave::Save();
  GlobalEvent::Dispatcher(GlobalEvents::GetFlyCoin, true);
}

void UIOffline::Init() {
  Open();
  AudioManager::Instance().Play("offline");
  const rules::OfflinePay pay = rules::OfflineEarnings(GameSave::Data(), wallclock::Now());
  QuitTimeKeeper::Instance().Keep(pay.seconds);
  coinNum = pay.coins;
  timerTex->text = ReplaceAll(timerTex->text, "{0}", rules::AbsenceText(pay.seconds));
  numTex->text = "+" + StringTool::FormatKMBT(coinNum, "F0");
}

void UIOffline::ClickGetBtn() {
  Collect(coinNum);
  // Only the single payment asks for a card advert; doubling goes straight to Collect.
  GameManager::Instance().DelayToShowCard();
}

void UIOffline::Collect(double coins) {
  // The save notes the quit time as now.
  QuitTimeKeeper::Instance().unpaidSeconds = 0;
  GiveCoins(coins);
  Close();
}

void UILessCoins::Init(int coinNum) {
  pop->PopStart();
  coinNumTex->text = fmt::format("X{}", coinNum);
  num = coinNum;
}

void UILessCoins::ClickGetBtn() {
  GiveCoins(num);
  Close();
}

void UILessCoins::Close() { pop->PopEnd(); }
