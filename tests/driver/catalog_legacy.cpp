// The legacy red-packet windows, with their sample arguments.
#include "driver/catalog.h"

void AddLegacyWindows([[maybe_unused]] WindowCatalog& catalog) {}
