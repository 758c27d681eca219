#include "scenes/windows.h"

std::vector<WindowTemplate> CashWindows() { return {}; }
