/*
 * Puts a recording hook in the place of the host's onOpenAddress and feeds OpenAddress good and
 * bad addresses. The recorded list shows what got through and in what form, the return value shows
 * the host's answer, and the fixture's logged list shows the complaints.
 */
#include "engine/platform/device.h"

#include "support/engine_test.h"

namespace {

using DeviceTest = EngineTest;

// An address is opened only when the host says that it was: it may have nothing to open it with.
TEST_F(DeviceTest, OnlyWebAddressesReachTheHostAndItsAnswerIsPassedOn) {
  std::vector<std::string> opened;
  // The false for the last address plays a host that cannot open it: that address still lands in
  // opened, but must be missing from openedAsTold.
  Device::Current().onOpenAddress = [&](const std::string& address, const Action&) {
    opened.push_back(address);
    return address != "http://refused";
  };
  std::vector<std::string> openedAsTold;
  for (const char* address : {"", "file:///etc/passwd", "--help", "httpx://a", "http://a\nb",
                              "http://a/?q=鱼", "HTTPS://b", "http://refused"}) {
    if (Device::Current().OpenAddress(address)) openedAsTold.emplace_back(address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("http://a/?q=鱼", "HTTPS://b", "http://refused"));
  EXPECT_THAT(openedAsTold, testing::ElementsAre("http://a/?q=鱼", "HTTPS://b"));
  EXPECT_EQ(logged.size(), 4u);
}

TEST_F(DeviceTest, APageThatShipsWithTheGameOpensFromTheAssets) {
  std::vector<std::string> opened;
  Device::Current().onOpenAddress = [&](const std::string& address, const Action&) {
    opened.push_back(address);
    return true;
  };
  // The first entry alone is opened. The third names the same page, but is turned down for its way
  // through "..".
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
