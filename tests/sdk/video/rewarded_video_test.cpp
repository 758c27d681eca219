#include "sdk/video/rewarded_video.h"

#include "framework/events/global_event.h"
#include "sdk/ads/popup_adverts.h"
#include "sdk/sdk_test.h"
#include "sdk/video/ui_ads_load.h"

namespace {

class RewardedVideoTest : public SdkTest {
 protected:
  RewardedVideoTest() { Ads().Init(true); }

  bool IsOverlayUp() const { return root.IsWindowOpen<UIADSLoad>(); }
  void OnToast(const std::string& text) { heard.push_back(text); }
  void OnOverlayClosed() { heard.push_back("closed"); }

  UIManager& root = MakeWindowRoot(
      WindowTemplate::For<UIADSLoad>([](Object& object) { object.Add<UIADSLoad>(); }));
  Object& owner = Object::Create("owner");
  VideoOffer offer;
  Subscription toasts =
      GlobalEvent::Subscribe(GlobalEvents::NoticeTip, *this, &RewardedVideoTest::OnToast);
  Subscription closings =
      GlobalEvent::Subscribe(GlobalEvents::VideoSucces, *this, &RewardedVideoTest::OnOverlayClosed);
};

TEST_F(RewardedVideoTest, TheOverlayCoversTheWindowsUntilTheVideoStartsAndTheRewardFollows) {
  for (int round = 0; round < 2; ++round) {
    root.object().AddChild("other window");
    WatchVideo(owner, offer, "fixed", {.pay = Note("reward")});
    EXPECT_TRUE(IsOverlayUp());
    EXPECT_EQ(root.object().Children().back()->name, "UIADSLoad");
    Wait(kAnswerTime);
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
    Wait(kVideoTime);
    EXPECT_THAT(TakeHeard(), ElementsAre("reward"));
  }
}

TEST_F(RewardedVideoTest, AFailureToastsTheServicesReasonOrElseTheCallersText) {
  simulator::Set("video", "silent");
  WatchVideo(owner, offer, "fixed", {.pay = Note("reward")});
  ListenerOf("IVideoAdListener").Call("onError", "reason");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("reason", "closed"));
  EXPECT_FALSE(IsOverlayUp());

  WatchCoinVideo(
      owner, offer, 1, "fixed", [&](const auto&) { heard.push_back("paid"); }, {}, Note("failed"));
  ListenerOf("IVideoAdListener").Call("onError", "");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("failed", "fixed", "closed"));
  EXPECT_FALSE(IsOverlayUp());
}

TEST_F(RewardedVideoTest, TheOverlayGivesUpAfterThirtySecondsButALateAnswerStillCounts) {
  simulator::Set("video", "silent");
  WatchVideo(owner, offer, "fixed", {.pay = Note("reward")});
  Wait(29.9f);
  EXPECT_TRUE(IsOverlayUp());
  Wait(0.2f);
  EXPECT_FALSE(IsOverlayUp());
  ListenerOf("IVideoAdListener").Call("onSuccess");
  Frames();
  EXPECT_THAT(heard, ElementsAre("红包排队中，请稍后重新尝试。", "closed", "reward"));
}

// "VideoSucces" closes other windows, which a late failure has no business with.
TEST_F(RewardedVideoTest, ALateFailureLeavesTheOverlayAndItsListenersAlone) {
  simulator::Set("video", "silent");
  WatchVideo(owner, offer, "fixed", {.pay = Note("reward")});
  Wait(30.1f);
  EXPECT_THAT(TakeHeard(), ElementsAre("红包排队中，请稍后重新尝试。", "closed"));
  ListenerOf("IVideoAdListener").Call("onError", "reason");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("reason"));
  EXPECT_FALSE(IsOverlayUp());
}

TEST_F(RewardedVideoTest, AFailureRaisesVideoSuccesAlsoWhenTheFirstOverlayHasGone) {
  simulator::Set("video", "silent");
  WatchVideo(owner, offer, "fixed", {.pay = Note("reward")});
  root.GetWindow<UIADSLoad>()->object().DestroyNow();
  ListenerOf("IVideoAdListener").Call("onError", "reason");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("reason", "closed"));
  EXPECT_FALSE(IsOverlayUp());
}

TEST_F(RewardedVideoTest, ACoinVideoHandsOnWhatWasPaid) {
  int paid = -1;
  WatchCoinVideo(owner, offer, 1, "fixed", [&](const auto& change) { paid = change.number; }, {});
  Wait(kVideoTime);
  EXPECT_EQ(paid, Ads().GetCoins());
}

// What the video is for is paid whatever became of the window that asked; the window's own part
// only while it lives.
TEST_F(RewardedVideoTest, AnswersThatOutliveTheScenePayButDoNotReact) {
  simulator::Set("video", "silent");
  WatchVideo(owner, offer, "fixed", {.pay = Note("paid"), .react = Note("reacted")});
  WatchCoinVideo(owner, offer, 1, "fixed", nullptr, {}, Note("failed"));
  owner.DestroyNow();
  root.object().DestroyNow();
  Frames();
  ListenerOf("IVideoAdListener").Call("onStart");
  ListenerOf("IVideoAdListener").Call("onSuccess");
  ListenerOf("IVideoAdListener").Call("onError", "reason");
  Frames();
  // The coin video was refused, since the first was owed its answer, and the error after the first
  // video's success belongs to no request.
  EXPECT_THAT(heard, ElementsAre(kVideoNotReadyText, "paid"));
}

TEST_F(RewardedVideoTest, TheNativeAdvertTakesTheBannersPlaceAndGivesItBack) {
  TakeCalls();
  SwapBannerForNativeAd();
  SwapNativeAdForBanner();
  EXPECT_THAT(TakeCalls(), ElementsAre("closeBanner()", "showHbNativeAd(50)", "closeHbNativeAd()",
                                       "loadBanner()"));
}

}  // namespace
