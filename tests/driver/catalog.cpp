/*
 * Fills a table from window names to openers, area by area, and looks up the window itself only
 * when its opener runs.
 */
#include "driver/catalog.h"

// The amounts are set before the areas register, because they may call Sample while doing so.
WindowCatalog::WindowCatalog(Amounts amounts) : amounts_(amounts) {
  AddCommonWindows(*this);
  AddGameWindows(*this);
  AddCashWindows(*this);
  AddCashServiceWindows(*this);
  AddWithdrawWindows(*this);
  AddPageWindows(*this);
  AddLegacyWindows(*this);
}

std::vector<std::string> WindowCatalog::Names() const {
  const auto names = std::views::keys(openers_);
  return {names.begin(), names.end()};
}

void WindowCatalog::Open(const std::string& name) const {
  const auto opener = openers_.find(name);
  if (opener == openers_.end()) throw Error("the catalog has no window " + name);
  opener->second();
}

// A listed name can still fail here if the current scene lacks the window.
Component& WindowCatalog::Fetch(const std::type_info& type) {
  const Handle<Component> window = UIManager::Instance().GetWindow(type);
  if (!window) throw Error("this scene has no template for " + TypeName(type));
  return *window;
}
