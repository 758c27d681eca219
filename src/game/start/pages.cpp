#include "game/start/pages.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/platform/device.h"

namespace {

// The page's name on a line of its own, so that a long folder does not break it in two.
std::string WhereItIs(const std::string& address) {
  const std::string path = resources::FilePath(address).value_or(address);
  const size_t name = path.find_last_of('/') + 1;
  return fmt::format("页面没能打开，请用浏览器打开：\n{}\n{}", path.substr(0, name),
                     path.substr(name));
}

}  // namespace

void OpenPage(const std::string& address, std::function<void(const std::string&)> tell) {
  if (address.empty()) return;
  const auto tellWhere = [address, tell] { tell(WhereItIs(address)); };
  if (!Device::Current().OpenAddress(address, tellWhere)) tellWhere();
}
