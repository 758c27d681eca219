#include "scenes/windows.h"

std::vector<WindowTemplate> GameWindows() { return {}; }
