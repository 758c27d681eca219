/*
 * Plays the loading scene from the agreement and the sign-in to the game scene, with the service
 * told beforehand how to answer and how late. Waits are chosen to fall just before and just after
 * a time limit, so changing a duration in the game means working them out again. Several tests
 * sign in a second time, after a restart, a failure or a relogin, to catch state that outlived the
 * first.
 */
#include <fmt/core.h>

#include <filesystem>

#include "cash/managers/frb_manager_server.h"
#include "cash/managers/wechat_data_manager.h"
#include "cash/stages/frb_config.h"
#include "driver/play_test.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/platform/device.h"
#include "framework/events/rb_event_manager.h"
#include "game/start/ui_loading.h"
#include "sdk/keys/rb_events.h"

using namespace testing;

namespace {

class LoadingTest : public PlayTest {
 protected:
  void AgreeAndSignIn() {
    Tap("toggle");
    Tap("OnSingin");
  }
};

// On a desktop that has nothing to open a page with, or whose opener fails once it has started, as
// one with no browser does, the player is told where its file lies; the notice that asks for the
// agreement keeps its own words.
TEST_F(LoadingTest, APageThatCannotBeOpenedIsToldWithWhereItIs) {
  StoreInt("Signin", 2);
  Start();
  const std::string pages =
      (std::filesystem::absolute(resources::Folder()) / "pages").lexically_normal().string();
  ::Action failure;
  // In the first round the opener refuses at once by returning false. In the second it reports a
  // start, and the test calls the kept failure action later.
  for (const bool isStarted : {false, true}) {
    Device::Current().onOpenAddress = [&](const std::string&, ::Action onFailure) {
      failure = std::move(onFailure);
      return isStarted;
    };
    const std::pair<const char*, const char*> links[] = {{"ClickYinsiZhengce", "privacy.html"},
                                                         {"ClickYonghuXieyi", "agreement.html"}};
    for (const auto& [link, page] : links) {
      SCOPED_TRACE(fmt::format("{}, {}", link, isStarted ? "failing later" : "refused"));
      Tap(link);
      Wait(1);
      // A page that has started to open gives no notice until its failure is reported.
      if (isStarted) {
        EXPECT_THAT(Texts(), Not(Contains(HasSubstr("页面没能打开"))));
        failure();
      }
      Wait(3);
      EXPECT_THAT(Texts(),
                  Contains(fmt::format("页面没能打开，请用浏览器打开：\n{}/\n{}", pages, page)));
      // The notice is still up 3 s after the failure and has gone by 7 s, which leaves time to
      // read the path.
      Wait(4);
      EXPECT_THAT(Texts(), Not(Contains(HasSubstr("页面没能打开"))));
    }
  }
  Tap("OnSingin");
  EXPECT_THAT(Texts(), Contains(HasSubstr("请先勾选")));
}

TEST_F(LoadingTest, SigningInNeedsTheAgreementAndIsRemembered) {
  StoreInt("Signin", 2);
  Start();
  // Both lead to the game's own pages.
  Tap("ClickYinsiZhengce");
  EXPECT_EQ(Device::Current().openedAddress, resources::FileAddress("pages/privacy.html"));
  Tap("ClickYonghuXieyi");
  EXPECT_EQ(Device::Current().openedAddress, resources::FileAddress("pages/agreement.html"));

  // The second tap gives the notice its whole time again.
  Calls();
  for (int tap = 0; tap < 2; ++tap) {
    Tap("OnSingin");
    // The second check comes 2.4 s after the first tap and the last one 2.2 s after the second. A
    // notice that the second tap did not renew would be gone by 2.4 s, since one lasts less than
    // 2.2 s.
    Wait(1.2);
    EXPECT_THAT(Texts(), Contains(HasSubstr("请先勾选")));
  }
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("请先勾选"))));
  EXPECT_THAT(Calls(), IsEmpty());

  AgreeAndSignIn();
  Wait(3);
  EXPECT_EQ(scenes::CurrentName(), "Game");
  const std::string name = WeChatDataManager::Instance().weChatData.wechatname;
  EXPECT_NE(name, "");

  Quit();
  Start();
  EXPECT_EQ(WeChatDataManager::Instance().weChatData.wechatname, name);
  // A remembered sign-in goes on by itself, so there is nothing to press while the bar fills.
  EXPECT_THAT(TouchableControls(), IsEmpty());
  Wait(1);
  // The bar takes 2 s: it is half full after 1 s, the scene is still loading at 1.9 s and has
  // changed by 2.1 s.
  EXPECT_NEAR(Find("UILoading").Need<UILoading>().uiBar->fillAmount, 0.5, 0.02);
  Wait(0.9);
  EXPECT_EQ(scenes::CurrentName(), "Loading");
  Wait(0.2);
  EXPECT_EQ(scenes::CurrentName(), "Game");
}

TEST_F(LoadingTest, AFailedOrUnansweredSignInCanBeTriedAgain) {
  Start();
  Tap("toggle");
  // A refusal shows its notice within half a second. Silence has to be ended by the game's own
  // deadline, which falls before 30.5 s.
  for (const auto& [answer, seconds] : {std::pair{"fail", 0.5}, {"silent", 30.5}}) {
    Service("login", answer);
    Tap("OnSingin");
    EXPECT_THAT(TouchableControls(), IsEmpty());
    Wait(seconds);
    EXPECT_THAT(Texts("loginFailNotice"), SizeIs(3)) << "a title, the reason and a button";
    Tap("ClickOkBtn");
    Wait(0.5);
    // A failed attempt must store nothing, or the next start would take the player for signed in.
    EXPECT_EQ(Saved("Signin"), "null");
  }
  Service("login", "ok");
  // The agreement ticked before the failures still holds, so it is not tapped again.
  Tap("OnSingin");
  Wait(3);
  EXPECT_EQ(scenes::CurrentName(), "Game");
}

TEST_F(LoadingTest, AnAnswerAfterTheDeadlineStillSignsIn) {
  Start();
  Service("latency", "35");
  AgreeAndSignIn();
  // At 34 s the deadline has passed and the failure is shown, but the answer is still a second
  // away. By 36 s it has come and must take the notice down by itself.
  Wait(34);
  EXPECT_THAT(Texts(), Contains("登录失败"));
  Wait(2);
  EXPECT_THAT(Texts(), Not(Contains("登录失败")));
  Wait(2);
  EXPECT_EQ(scenes::CurrentName(), "Game");
}

TEST_F(LoadingTest, APopupThatOpensAsTheAlertClosesLeavesNoAdvertOverTheSignIn) {
  Start();
  AgreeAndSignIn();
  Wait(3);
  SendRelogin();
  Wait(1);
  Tap("UIReloginAlert/btnBack");
  // There is no wait after the tap, so the popup opens while the alert is still closing and the
  // scene is about to change.
  Open("UIAddCoin");
  Wait(1);
  EXPECT_TRUE(TryTap("toggle"));
}

TEST_F(LoadingTest, AfterAReloginARedPacketStillArrivesOnce) {
  Start();
  AgreeAndSignIn();
  Wait(3);
  // Kept to compare at the end: stages loaded again after the relogin must replace the old ones
  // and not add to them.
  const size_t stages = RBSDKWrapper::FRBConfig::I().fRBConfig().size();
  SendRelogin();
  Wait(1);
  Tap("UIReloginAlert/btnBack");
  Wait(1);
  AgreeAndSignIn();
  Wait(3);

  struct Counter {
    int packets = 0;
    void Count() { ++packets; }
  } counter;
  // The counter is declared before the subscription and so outlives it, as locals are destroyed in
  // reverse order.
  const Subscription listening = RBEventManager::Subscribe(
      RBEvents::FRBServer_RedPackerReward_Dirty, counter, &Counter::Count);
  FRBManagerServer::I().GetRedPacketReward();
  Wait(1);
  // A count of two would mean that something from before the relogin still answers beside its
  // successor.
  EXPECT_EQ(counter.packets, 1);
  EXPECT_EQ(RBSDKWrapper::FRBConfig::I().fRBConfig().size(), stages);
}

TEST_F(LoadingTest, TheAntiAddictionKitStartsOnlyWhereItIsRequired) {
  const struct {
    const char *isRealName, *ibu, *channel;
    bool starts;
  } cases[] = {
      {"false", "false", "baidu", false},
      {"true", "true", "baidu", false},
      {"true", "false", "local", false},
      {"true", "false", "baidu", true},
  };
  // The last row is the one that starts the kit. Each row above it differs from it in a single
  // value, so each condition is shown to be enough to prevent the start.
  for (const auto& c : cases) {
    Setting("isRealName", c.isRealName);
    Service("ibu", c.ibu);
    Service("channel", c.channel);
    Start();
    Wait(1);
    // The kit leaves a stored identifier when it starts, and "null" stands for nothing stored.
    EXPECT_EQ(Saved("GUID_TAPTAP") != "null", c.starts) << c.isRealName << c.ibu << c.channel;
    Quit();
  }
}

}  // namespace
