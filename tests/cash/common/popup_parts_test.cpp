/*
 * Checks how open popups share one advert space, how toasts wrap and how a money button reports a
 * touch. Reading the recorded calls also empties the record, so each expectation covers just what
 * came after the reading before it. The fixture enters the game first, which leaves the record
 * empty.
 */
#include "cash/common/cash_toast.h"
#include "cash/common/dot_target_clicked.h"
#include "cash/common/ui_alert_open.h"
#include "cash/economy_test.h"
#include "cash/managers/rb_manager.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/platform/json.h"
#include "sdk/keys/rb_ad_type.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupPartsTest : public EconomyTest {
 protected:
  PopupPartsTest() { Enter(); }

  static UIAlertOpen& NewPopup() { return Object::Create("popup").Add<UIAlertOpen>(); }

  std::vector<std::string> AdvertCalls() {
    return CallsOf({"loadBanner", "closeBanner", "showHbNativeAd", "closeHbNativeAd"});
  }
};

TEST_F(PopupPartsTest, TheFirstPopupTakesTheAdvertSpaceAndTheLastGivesItBack) {
  const EventCount checks(RBEvents::InstallAppCheck);
  UIAlertOpen &first = NewPopup(), &second = NewPopup(), &apart = NewPopup();
  apart.IsShowNativeAd = false;
  for (UIAlertOpen* popup : {&first, &first, &second, &apart}) popup->Open();
  EXPECT_THAT(AdvertCalls(), ElementsAre("closeBanner", "showHbNativeAd"));

  // The second close of `first` must not use up the hold of `second`, which is still open.
  for (UIAlertOpen* popup : {&first, &first, &apart}) popup->Close();
  EXPECT_THAT(AdvertCalls(), IsEmpty());
  second.Close();
  EXPECT_THAT(AdvertCalls(), ElementsAre("closeHbNativeAd", "loadBanner"));
  EXPECT_EQ(checks.heard, 1);
}

TEST_F(PopupPartsTest, TheBannerStaysAwayAfterAVideo) {
  UIAlertOpen& popup = NewPopup();
  popup.Open();
  const VideoOffer offer;
  RBManager::I().ShowVideo(RBAdType::BuyProp, offer);
  Wait(kVideoTime);
  Calls();
  popup.Close();
  EXPECT_THAT(AdvertCalls(), ElementsAre("closeHbNativeAd"));
  popup.Open();
  popup.Close();
  // The video keeps the banner away for one close only; the next open and close bring it back.
  EXPECT_THAT(AdvertCalls(), Contains("loadBanner"));
}

TEST_F(PopupPartsTest, ALongToastWraps) {
  CashToast("短");
  CashToast("这是一条很长很长的提示，一行写不下，所以要分成两行来写");
  Frames(2);
  const auto texts = Find("cashToasts").GetAllBelow<Text>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_LT(texts[0]->object().Size().x, 100);
  EXPECT_EQ(texts[1]->object().Size().x, 800);
  EXPECT_FALSE(texts[1]->Overflows());
}

TEST_F(PopupPartsTest, AMoneyButtonActsOnAReleaseAnywhereAndReportsItsOwnTouch) {
  Object& canvas = Object::Create("top");
  canvas.Add<Canvas>().sortingOrder = 30'000;
  int actions = 0;
  for (const float y : {1000.0f, 500.0f}) {
    Object& button = canvas.AddChild("money");
    button.SetSize({200, 100});
    button.SetPosition({400, y, 0});
    button.Add<Image>();
    BindMoneyButton(button, y == 1000 ? "withdraw" : "other", [&actions] { ++actions; });
  }
  Press({310.5f, 1030});
  EXPECT_EQ(actions, 0);
  Move({700, 900});
  Release();
  EXPECT_EQ(actions, 1);

  // Points count from the button's top left corner, with y downwards. Centre (400, 1000) and size
  // 200 by 100 put that corner 300 from the left and 1920 - 1050 = 870 from the top. The press
  // gives 310.5 - 300 = 10.5 and 890 - 870 = 20, the release 700 - 300 = 400 and 1020 - 870 = 150.
  const std::string report = json::Write(DotTargetClick::PositionData{
      "0", "withdraw", "10.5", "20", "400", "150", "300", "870", "200", "100", "1920"});
  EXPECT_THAT(Calls(), Contains("[\"onTargetClicked\"," + json::Quote(report) + "]"));
}

}  // namespace
