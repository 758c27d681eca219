// The templates of the cash popups, topic by topic, and the parts that they lend to other windows.
#pragma once

#include <vector>

#include "scenes/theme/box.h"
#include "ui/windows/ui_manager.h"

class UIApkLoad;
class UIFRBExtraWithdrawChanceNext;
class UIFRBExtraWithdrawChanceRoot;
class UIFRBExtraWithdrawRoot;

std::vector<WindowTemplate> PacketWindows();
std::vector<WindowTemplate> GainWindows();
std::vector<WindowTemplate> StageWindows();
std::vector<WindowTemplate> LotteryWindows();
std::vector<WindowTemplate> SmallPopupWindows();
std::vector<WindowTemplate> AppWindows();
std::vector<WindowTemplate> SignInWindows();

namespace theme {

// 880 × 200.
Node<UIApkLoad> DownloadStrip(const Box& parent);

// Rows of 916 × 175, hidden until they are refreshed.
Node<UIFRBExtraWithdrawChanceRoot> ChanceList(const Box& parent);
Node<UIFRBExtraWithdrawRoot> ExtraWithdrawalList(const Box& parent);
Node<UIFRBExtraWithdrawChanceNext> NextChanceRow(const Box& parent);

}  // namespace theme
