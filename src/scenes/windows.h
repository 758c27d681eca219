// The templates of all windows, area by area.
#pragma once

#include <vector>

#include "ui/windows/ui_manager.h"

std::vector<WindowTemplate> CommonWindows();
std::vector<WindowTemplate> GameWindows();
std::vector<WindowTemplate> CashWindows();
std::vector<WindowTemplate> CashServiceWindows();
std::vector<WindowTemplate> WithdrawWindows();
std::vector<WindowTemplate> PageWindows();
std::vector<WindowTemplate> LegacyWindows();
