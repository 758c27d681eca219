#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "simulator_test.h"

namespace simulator {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AdvertsTest : public SimulatorTest {
 protected:
  // The canvas is found through the banner, the one advert that stays up.
  AdvertsTest() {
    Ask("loadBanner");
    adverts = input::HitTest({540, 80})->Parent();
  }

  static std::string Under(Vec2 position) {
    const Object* hit = input::HitTest(position);
    return hit ? hit->name : "";
  }

  void Tap(std::string_view path) {
    input::MovePointer(adverts->Find(path)->WorldRect().Center());
    input::Press();
    Frames();
    input::Release();
    Frames();
  }

  bool IsUp(std::string_view name) { return adverts->Find(name)->IsActive(); }

  Handle<Object> adverts;
};

TEST_F(AdvertsTest, StripsTakeTouchesOnlyOnThemselvesAndOutlastScenes) {
  scenes::Register("next", [] {});
  scenes::Load("next");
  Frames();
  EXPECT_EQ(Under({540, 157}), "banner");
  EXPECT_EQ(Under({540, 159}), "");
  Ask("showHbNativeAd", 50);
  EXPECT_EQ(Under({540, 319}), "native");
  EXPECT_EQ(Under({540, 321}), "");
  Ask("closeHbNativeAd");
  Ask("closeBanner");
  EXPECT_EQ(Under({540, 80}), "");
}

TEST_F(AdvertsTest, TheCardKeepsToTheBannersStripAndLeavesByItself) {
  Ask("closeBanner");
  Ask("showCardAd", 1);
  Wait(1);
  const Rect card = adverts->Find("card")->WorldRect();
  EXPECT_LE(card.Max().y, 158);
  EXPECT_LE(card.Max().x, 1080);
  EXPECT_EQ(Under(card.Center()), "");
  Wait(2.1f);
  EXPECT_FALSE(IsUp("card"));

  Ask("showCardAd", 1);
  Wait(1);
  EXPECT_TRUE(IsUp("card"));
  Tap("card/closeCard");
  EXPECT_FALSE(IsUp("card"));
}

TEST_F(AdvertsTest, TheVideoCoversTheGameCountsDownAndCanBeSkipped) {
  Ask("playRewardedVideo", 3);
  Wait(1);
  EXPECT_EQ(Under({540, 960}), "video");
  EXPECT_EQ(adverts->Find("video/countdown/label")->Need<Text>().text, "2 秒后获得奖励");
  Tap("video/skip");
  EXPECT_FALSE(IsUp("video"));
  EXPECT_THAT(Heard(), ElementsAre(StartsWith("onError"), "onClose 1"));

  // The skipped video's end falls within the next one, and must not cut it short.
  Ask("playRewardedVideo", 0);
  Wait(2.5f);
  EXPECT_TRUE(IsUp("video"));
  Wait(1);
  EXPECT_THAT(Heard(), ElementsAre("onSuccess", "onClose 3"));
  EXPECT_EQ(Int("getCoins"), 0);
}

}  // namespace
}  // namespace simulator
