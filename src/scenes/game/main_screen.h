// The main screen's template, and the parts from which it is put together.
#pragma once

#include "scenes/theme/box.h"
#include "ui/windows/ui_manager.h"

class UIGameMain;

WindowTemplate MainScreen();

// The deck under the board reaches this far up the screen. The pond has the rest, below the sky.
inline constexpr float kDeckHeight = 960;

inline constexpr Color kPaleGold = Color::Hex(0xFFEE7A);
inline constexpr theme::TextStyle kCoinsOnWater{56, kPaleGold, theme::kNavy};

// Sky, water and seabed, and the oval that the fish lap.
void BuildPond(UIGameMain& window, const theme::Box& screen);
// The eight cells and what drops into them.
void BuildBoard(UIGameMain& window, const theme::Box& screen);

// The effects that the main screen takes from the scene's pools.
void BuildEffectPools(const theme::Box& root);
