#include "scenes/windows.h"

std::vector<WindowTemplate> WithdrawWindows() { return {}; }
