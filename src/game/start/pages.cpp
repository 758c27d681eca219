#include "game/start/pages.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/platform/device.h"

std::optional<std::string> OpenPage(const std::string& address) {
  if (address.empty() || Device::Current().OpenAddress(address)) return std::nullopt;
  // The page's name on a line of its own, so that a long folder does not break it in two.
  const std::string path = resources::FilePath(address).value_or(address);
  const size_t name = path.find_last_of('/') + 1;
  return fmt::format("页面没能打开，请用浏览器打开：\n{}\n{}", path.substr(0, name),
                     path.substr(name));
}
