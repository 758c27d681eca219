/*
 * Makes one random move for a player, chosen by what the screen allows, and lets a little game
 * time pass. On the free board it merges, buys, moves fish or visits the withdrawal page;
 * otherwise it follows the guide or taps something. Each step only tries, so a missing control
 * costs nothing.
 */
#include "soak/kills/busy_player.h"

#include <fmt/core.h>

#include "driver/driver.h"
#include "engine/platform/random.h"
#include "framework/saves/game_save.h"
#include "support/player.h"

namespace {

constexpr float kStride = 0.25f;
constexpr float kPopSeconds = 0.5f, kVideoSeconds = 4.5f;

// In long frames, so that a run spends its time on saving rather than on swimming.
void Pass(Driver& game, float seconds) {
  // A pop of 0.5 seconds is two frames and a video of 4.5 is 18. It stops early if the game ends.
  for (; seconds > 0 && game.IsRunning(); seconds -= kStride) game.LongFrame(kStride);
}

void Click(Driver& game, std::string_view target, float seconds = kPopSeconds) {
  if (game.TryTap(target)) Pass(game, seconds);
}

void TapAnything(Driver& game, Random& random) {
  const std::vector<Object*> controls = game.TouchableControls();
  if (controls.empty()) return;
  // The upper bound of Range is exclusive, so the size itself is never an index.
  player::Tap(*controls[random.Range(0, static_cast<int>(controls.size()))]);
}

std::string Cell(int index) { return fmt::format("cell{}", index); }

bool TryMerge(Driver& game) {
  const std::vector<int> board = GameSave::Data().levelNowList;
  for (int from = 0; from < kCellCount; ++from) {
    for (int to = 0; to < from; ++to) {
      // Empty cells are equal too, so the level has to be that of a fish.
      const bool isPair = IsFishLevel(board[from]) && board[from] == board[to];
      if (isPair && game.TryDrag(Cell(from), Cell(to))) return true;
    }
  }
  return false;
}

void VisitWithdrawPage(Driver& game, Random& random) {
  Click(game, "TxPage", 1.5f);
  Click(game, fmt::format("UITXPage/tier{}", random.Range(0, 2)));
  Click(game, random.Range(0, 2) == 0 ? "UITXPage/ClickTxBtn" : "UITXPage/ClickAdsBtn",
        kVideoSeconds);
}

bool IsAtBoard() {
  const Object* buy = player::TryFind("UIGameMain/buy");
  return buy && player::CanTouch(*buy);
}

void PlayBoard(Driver& game, Random& random) {
  const int percent = random.Range(0, 100);
  // Of 100 moves about 70 merge or buy, 12 use a cell's button, 10 visit the withdrawal page and 8
  // tap anything.
  if (percent < 70) {
    if (!TryMerge(game)) game.TryTap("UIGameMain/buy");
  } else if (percent < 82) {
    const std::string cell = Cell(random.Range(0, kCellCount));
    if (!game.TryTap(cell + "/outBtn")) game.TryTap(cell + "/backBtn");
  } else if (percent < 92) {
    VisitWithdrawPage(game, random);
  } else {
    TapAnything(game, random);
  }
}

}  // namespace

void MakeBusyMove(Driver& game, Random& random) {
  if (IsAtBoard()) {
    PlayBoard(game, random);
  } else if (!game.TryDrag("guideFish", "guideTarget")) {
    TapAnything(game, random);
  }
  Pass(game, kPopSeconds);
}
