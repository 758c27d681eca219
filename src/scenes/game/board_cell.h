// A cell of the board, for the main screen and for the tutorial that lies over it.
#pragma once

#include "game/board/fish_item.h"
#include "scenes/theme/box.h"

inline constexpr float kCellSize = 232;

// From the middle of the screen's bottom edge, on a screen of any height.
constexpr Vec2 CellCentre(int index) {
  return {static_cast<float>(index % 4) * 246 - 369, index < 4 ? 746.0f : 500.0f};
}

// An empty cell with its tile, drag source, drop area, effects and its buttons `outBtn` and
// `backBtn`, still unbound. It stands at CellCentre(index) when `screen` covers the screen. Fill it
// with ShowFish or ShowPondFish, and call LetButtonsTakeTouches once it has been shown.
theme::Node<fishItem> BoardCell(const theme::Box& screen, std::string name, int index);
