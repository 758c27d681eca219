#include "scenes/windows.h"

std::vector<WindowTemplate> LegacyWindows() { return {}; }
