// The main screen's auto-merge: the loop that merges pairs, and its countdown.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/platform/clock.h"
#include "engine/widgets/button.h"
#include "framework/tools/capped.h"
#include "game/board/fish_item.h"
#include "game/game_manager.h"
#include "game/main_screen/ui_game_main.h"
#include "game/tools/game_ctrl.h"

namespace {

constexpr double kSecondsPerVideo = 5 * 60;
constexpr float kSearchSeconds = 0.8f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kRestSeconds = 0.7f;

// Never before `now`.
LocalTime EndTime(LocalTime now) {
  // A text that can't be parsed and a time already past both become now, so the callers add to or
  // measure from a usable moment.
  return std::max(LocalTime::Parse(GameManager::Instance().autoMixEndTime).value_or(now), now);
}

// Rounded up, so 0.2 seconds left still shows as 1 and zero appears only when the end is reached.
int SecondsLeft() {
  const LocalTime now = wallclock::Now();
  const double seconds = std::ceil(EndTime(now).SecondsSince(now));
  return Capped(std::llround(seconds));
}

}  // namespace

// Adds five minutes to what is left: with two minutes to go the run lasts seven more, and after it
// has expired it lasts five from now. A loop that is already running is kept, so two never search
// at once.
void UIGameMain::ClickAutoMixBtn() {
  GameManager::Instance().autoMixEndTime =
      EndTime(wallclock::Now()).PlusSeconds(kSecondsPerVideo).Text();
  isAutoMix = true;
  autoMixSign->SetActive(true);
  autoMixTimerTex->text = GameCtrl::SecondsToMMSS(SecondsLeft());
  if (!autoMixCor.IsRunning()) autoMixCor = Start(AutoMix());
}

void UIGameMain::CountAutoMixDown() {
  autoTime += FrameTime();
  if (autoTime < 1) return;
  // Subtracting a second instead of clearing the timer keeps the surplus of the frame. The time
  // shown comes from the clock, so a slow frame can't make it drift.
  autoTime -= 1;
  const int seconds = SecondsLeft();
  autoMixTimerTex->text = GameCtrl::SecondsToMMSS(seconds);
  if (seconds == 0) StopAutoMix();
}

void UIGameMain::StopAutoMix() {
  if (!isAutoMix) return;
  isAutoMix = false;
  // This ends the search only. A fish already in flight still lands, frees both cells and merges.
  autoMixCor.Stop();
  autoMixBtn->interactable = true;
  maskBg->SetActive(false);
  autoMixTimerTex->text.clear();
  autoMixSign->SetActive(false);
}

Routine UIGameMain::AutoMix() {
  while (true) {
    co_await Seconds(kSearchSeconds);
    const auto [from, to] = FindIndexInList();
    // A negative index means there is no pair. The search reads the saved game, which knows
    // nothing of busy cells, so they are checked here and the loop tries again 0.8 seconds later.
    if (from < 0 || Cell(from).IsBusy() || Cell(to).IsBusy()) continue;
    DoAutoMoveAni(Cell(from), Cell(to));
    co_await Seconds(kRestSeconds);
  }
}

std::pair<int, int> UIGameMain::FindIndexInList() const {
  return board::FindPair(GameSave::Data());
}

void UIGameMain::DoAutoMoveAni(fishItem& itemA, fishItem& itemB) {
  // Both cells stay busy during the flight, which keeps drags and redraws off them.
  itemA.SetBusy(true);
  itemB.SetBusy(true);
  // Above the rest of this screen, and below the other windows.
  Object& icon = itemA.icon->object();
  icon.SetParent(object());
  tween::Move(icon, itemB.icon->object().Position(), kFlightSeconds)
      .OnComplete([this, &itemA, &itemB] {
        // The icon goes home and both marks are cleared before OnDragEnd, which returns at once if
        // either cell is busy.
        itemA.PutIconBack();
        itemA.SetBusy(false);
        itemB.SetBusy(false);
        OnDragEnd(itemA, itemB);
      });
}
