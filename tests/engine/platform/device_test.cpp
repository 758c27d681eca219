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

TEST_F(DeviceTest, APageThatShipsWithTheGameOpensFromTheAssets) {
  std::vector<std::string> opened;
  Device::Current().onOpenAddress = [&](const std::string& address) { opened.push_back(address); };
  for (const char* address : {"pages/privacy.html", "pages/missing.html",
                              "pages/../pages/privacy.html", "/etc/hostname"}) {
    Device::Current().OpenAddress(address);
  }
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_THAT(opened[0], testing::StartsWith("file:///"));
  EXPECT_THAT(opened[0], testing::EndsWith("/assets/pages/privacy.html"));
  EXPECT_EQ(logged.size(), 3u);
}

}  // namespace
