#include "engine/platform/device.h"

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/resources.h"
#include "engine/platform/json.h"
#include "engine/platform/strings.h"

Device& Device::Current() { return Global<Device>(); }

Rect Device::SafeArea() const {
  const Vec2 min{unsafeEdges.left, unsafeEdges.bottom};
  return {min, screen - min - Vec2{unsafeEdges.right, unsafeEdges.top}};
}

void Device::CopyToClipboard(std::string text) {
  clipboard = std::move(text);
  if (onCopy) onCopy(clipboard);
}

bool Device::OpenAddress(std::string_view address, Action onFailure) {
  if (address.empty()) return false;
  std::optional<std::string> opened;
  if (IsWebAddress(address)) {
    opened = address;
  } else {
    opened = resources::FileAddress(address);
  }
  if (!opened) {
    ReportWarning("only http and https addresses and the game's own pages are opened, not " +
                  json::Quote(address));
    return false;
  }
  openedAddress = std::move(*opened);
  return !onOpenAddress || onOpenAddress(openedAddress, std::move(onFailure));
}
