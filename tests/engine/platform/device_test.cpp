#include "engine/platform/device.h"

#include "support/engine_test.h"

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAddressesReachTheHost) {
  std::vector<std::string> opened;
  Device::Current().onOpenAddress = [&](const std::string& address) { opened.push_back(address); };
  for (const char* address : {"", "file:///etc/passwd", "--help", "httpx://a", "http://a\nb",
                              "http://a/?q=鱼", "HTTPS://b"}) {
    Device::Current().OpenAddress(address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("http://a/?q=鱼", "HTTPS://b"));
  EXPECT_EQ(logged.size(), 4u);
}

}  // namespace
