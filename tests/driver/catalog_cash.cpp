// The red-packet popups and offers, with their sample arguments.
#include "driver/catalog.h"

void AddCashWindows([[maybe_unused]] WindowCatalog& catalog) {}
