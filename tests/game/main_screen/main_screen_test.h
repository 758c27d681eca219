// The fixture of the tests that play on the main screen's board and in its pond.
#pragma once

#include "engine/core/object.h"
#include "game/board/fish_item.h"
#include "game/game_test.h"
#include "game/main_screen/ui_game_main.h"

class MainScreenTest : public GameTest {
 protected:
  static constexpr int E = kEmptyCell, P = kPondCell, G = kGiftCell;

  // Rich, and far enough on for no merge of small fish to unlock anything.
  MainScreenTest() {
    save.unLockLevel = 4;
    save.coins = 10000;
  }

  // The cells that are not given are empty.
  static std::vector<int> Cells(std::vector<int> cells) {
    cells.resize(kCellCount, E);
    return cells;
  }

  void StartWith(std::vector<int> cells) {
    save.levelNowList = Cells(std::move(cells));
    StartWithSave();
  }

  // The stored board, which the cells on the screen must match.
  std::vector<int> Board() const {
    const GameSave::SaveData game = Stored();
    for (int i = 0; i < kCellCount; ++i) {
      const int value = game.levelNowList[i];
      const int level = value == P ? game.fishInPoorList[i] : std::max(value, E);
      EXPECT_EQ(Screen().Cell(i).level, level) << "on cell " << i;
    }
    return game.levelNowList;
  }

  static UIGameMain& Screen() { return UIGameMain::Current(); }
  Vec2 Centre(std::string_view target) const { return Find(target).WorldRect().Center(); }
  bool Shows(const std::string& text) const { return std::ranges::count(Texts(), text) > 0; }

  void PickUp(std::string_view cell) {
    Press(Centre(cell));
    Move(Centre(cell) + Vec2(0, 60));
  }

  void DropOn(std::string_view target) {
    Move(Centre(target));
    Release();
  }
};
