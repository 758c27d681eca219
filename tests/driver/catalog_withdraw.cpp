// The withdrawal windows, with their sample arguments.
#include "driver/catalog.h"

void AddWithdrawWindows([[maybe_unused]] WindowCatalog& catalog) {}
