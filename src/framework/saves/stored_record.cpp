/*
 * Takes the first key that is free or already holds the same text, so meeting one broken record
 * again makes no second copy.
 */
#include "framework/saves/stored_record.h"

#include <fmt/core.h>

#include "engine/core/error.h"

void SetAsideUnreadable(std::string_view storeKey, std::string_view why) {
  Store& store = Store::Game();
  const std::string text = store.GetString(storeKey);
  std::string aside = fmt::format("{}.unreadable", storeKey);
  // After "x.unreadable" come "x.unreadable2" and "x.unreadable3".
  for (int number = 2; store.Has(aside) && store.GetString(aside) != text; ++number) {
    aside = fmt::format("{}.unreadable{}", storeKey, number);
  }
  store.SetString(aside, text);
  ReportWarning(fmt::format("the stored record {} cannot be read ({}); its text is kept under {}",
                            storeKey, why, aside));
}
