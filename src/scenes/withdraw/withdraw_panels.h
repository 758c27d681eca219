// The three panels of the withdrawal window.
#pragma once

#include "scenes/theme/box.h"

class UIFWithdrawCashRoot;
class UIWithdrawCashRoot;
class UIWithdrawCashRootOld;

namespace theme {

UIWithdrawCashRootOld& TierPanel(const Box& parent);
UIWithdrawCashRoot& LevelRatePanel(const Box& parent);
UIFWithdrawCashRoot& FalsePanel(const Box& parent);

}  // namespace theme
