// The gameplay's windows, with their sample arguments.
#include "driver/catalog.h"

void AddGameWindows([[maybe_unused]] WindowCatalog& catalog) {}
