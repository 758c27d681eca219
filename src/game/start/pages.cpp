#include "game/start/pages.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/platform/device.h"

std::optional<std::string> OpenPage(const std::string& address) {
  if (address.empty() || Device::Current().OpenAddress(address)) return std::nullopt;
  return fmt::format("页面没能打开，请用浏览器打开：\n{}",
                     resources::FilePath(address).value_or(address));
}
