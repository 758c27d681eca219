// The three panels of the withdrawal window.
#pragma once

#include "scenes/theme/box.h"

class UIFWithdrawCashRoot;
class UIWithdrawCashRoot;
class UIWithdrawCashRootOld;

namespace theme {

inline constexpr float kWithdrawPanelWidth = 1030;

// A cream panel that stacks what is added to it.
Node<Image> WithdrawSheet(const Box& parent, std::string name);

UIWithdrawCashRootOld& TierPanel(const Box& parent);
UIWithdrawCashRoot& LevelRatePanel(const Box& parent);
UIFWithdrawCashRoot& FalsePanel(const Box& parent);

}  // namespace theme
