// What the cash economy adds to the game's screens. Whoever asks for a widget places it.
#pragma once

#include "scenes/theme/box.h"

class UIUserLvUp;

namespace theme {

inline constexpr Vec2 kBalanceSize{350, 96};

// The false one hangs a line of 44 below itself.
Node<Object> TrueBalance(const Box& parent);
Node<Object> FalseBalance(const Box& parent);
// 128 × 128.
Node<Object> Avatar(const Box& parent);
// 700 × 44, for a cream panel. Empty until the player may see it.
Node<Object> QQLine(const Box& parent);

// Side buttons of about 128 × 128, with a caption.
Node<Object> SavingsPotTip(const Box& parent);
Node<Object> RedBagButton(const Box& parent);
Node<Object> LotteryButton(const Box& parent);
// Pins a wobbling red packet to the button that opens the recommended games.
void WobbleMoreGames(const Box& button);

// Over the whole of its parent, and hidden until it is opened.
Node<UIUserLvUp> LevelUpPopup(const Box& parent);

}  // namespace theme

// Adds RBCtrl, FRBServerCtrl and the cash toast to the scene that is being built, on a canvas of
// their own above the windows.
void AddCashControllers();

// The templates that the controllers load from "Pool/".
void RegisterCashPools();
