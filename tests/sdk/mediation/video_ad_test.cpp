#include "sdk/mediation/video_ad.h"

#include <thread>

#include "engine/platform/device.h"
#include "sdk/bridge/loom.h"
#include "sdk/sdk_test.h"

using BVO::VideoAd;

namespace {

class VideoAdTest : public SdkTest {
 protected:
  VideoAdTest() { BVO::Loom::StartUp(); }
};

TEST_F(VideoAdTest, LoadsAndPlaysItsPlacement) {
  VideoAd ad(7);
  ad.set_VideoAdPlayable(Note("playable"));
  ad.set_VideoAdStart(Note("start"));
  ad.set_VideoCompleted(Note("completed"));
  ad.set_VideoAdClose(Note("close"));
  ad.set_VideoAdError([&](int code) { heard.push_back(fmt::format("error {}", code)); });
  ad.set_VideoAdEnd([&](bool watched, bool clicked) {
    heard.push_back(fmt::format("end {} {}", watched, clicked));
  });
  Frames();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("runOnUiThread(java.lang.Runnable)",
                          "setRewardedVideoListener(7, com.bvo.VideoListener)", "init(7, 1)"));

  ad.PlayAdVideo();
  ad.LoadAd();
  EXPECT_FALSE(ad.IsAdPlayable());
  Wait(kAnswerTime);
  EXPECT_TRUE(ad.IsAdPlayable());
  ad.PlayAdVideo();
  Wait(kVideoTime);
  EXPECT_THAT(heard,
              ElementsAre("error 2", "playable", "start", "completed", "end true false", "close"));
}

TEST_F(VideoAdTest, ACallbackSetTooLateOrOnAnAdThatIsGoneDoesNotRun) {
  auto ad = std::make_unique<VideoAd>(7);
  Frames();
  java::Instance& listener = ListenerOf("VideoListener");
  listener.Call("onClick");
  ad->set_VideoAdClick(Note("click"));
  Frames();
  EXPECT_THAT(heard, IsEmpty());

  listener.Call("onClick");
  Frames();
  listener.Call("onClick");
  ad.reset();
  listener.Call("onClick");
  Frames();
  EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(VideoAdTest, WithoutAJavaSideNothingIsCalled) {
  Device::Current().platform = 0;
  VideoAd ad(7);
  ad.LoadAd();
  ad.PlayAdVideo();
  EXPECT_FALSE(ad.IsAdPlayable());
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

using VideoAdThreadsTest = VideoAdTest;

TEST_F(VideoAdThreadsTest, CallbacksMayBeReplacedWhileTheServiceCalls) {
  constexpr int kClicks = 500;
  VideoAd ad(7);
  Frames();
  int clicks = 0;
  const Action count = WhileAlive(Object::Create("owner"), [&] { ++clicks; });
  ad.set_VideoAdClick(count);
  std::jthread service([&listener = ListenerOf("VideoListener")] {
    for (int i = 0; i < kClicks; ++i) listener.Call("onClick");
  });
  for (int i = 0; i < kClicks; ++i) ad.set_VideoAdClick(count);
  service.join();
  Frames();
  EXPECT_EQ(clicks, kClicks);
}

}  // namespace
