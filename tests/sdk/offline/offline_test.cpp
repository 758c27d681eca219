#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "framework/audio/audio_manager.h"
#include "sdk/ads/sdk_config.h"
#include "sdk/offline/generic_ad_manager.h"
#include "sdk/offline/offline_ad_manager.h"
#include "sdk/offline/social.h"
#include "sdk/sdk_test.h"

using namespace DorvNative::Ads;

namespace {

class OfflineTest : public SdkTest {
 protected:
  std::vector<WithDrawJsonMissionData> Tiers() {
    WithDrawMissionData tiers;
    offline.GetWithDrawTaskState([&](bool, const auto& answer) { tiers = answer; });
    return tiers.datas;
  }

  BaseRPAdManager& offline = BaseRPAdManager::Instance();
};

TEST_F(OfflineTest, PacketsShrinkAsTheTotalGrows) {
  float paid = 0;
  offline.AddMoneyChangeCallback([&](float amount, float) { paid = amount; });
  for (const auto& [before, least, most] :
       {std::tuple(65.9f, 66.0f, 66.0f), {66.0f, 0.1f, 1.0f}, {90.0f, 0.01f, 0.01f}}) {
    offline.money = before;
    offline.PlayVideoAd(nullptr, false);
    EXPECT_GE(paid, least);
    EXPECT_LE(paid, most);
    EXPECT_FLOAT_EQ(offline.GetTotal(), before + paid);
  }
}

TEST_F(OfflineTest, VideosEarnAndAWithdrawalUsesATryOfItsOwnTier) {
  offline.Init(true);
  for (int i = 0; i < 21; ++i) offline.ShowCoinVideoAd(1, nullptr);
  offline.WxWithDraw(
      [&](bool succeeded, const auto&) { heard.push_back(succeeded ? "ok" : "failed"); }, 100, 1);
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_EQ(offline.GetCoins(), 500);
  EXPECT_EQ(offline.GetCoinsTotal(), 5);

  ASSERT_EQ(Tiers().size(), 6u);
  for (const auto& tier : Tiers()) {
    EXPECT_EQ(tier.remainTimes, tier.curMoney == 100 ? 2 : 3);
    EXPECT_EQ(tier.itemType, tier.curMoney == 30 ? 2 : 1);
    EXPECT_EQ(tier.status, 1);
  }
  offline.Init();
  EXPECT_EQ(Tiers().at(0).status, 2);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(OfflineTest, AnswersAtOnceWithSamples) {
  offline.Init(true);
  offline.AddLoginExitCallBack(Note("exit"));
  offline.AddSignTaskCallback(
      [&](const SignTaskData& task) { heard.push_back(task.listData.data.at(9).title); });
  offline.GetSignTask4Kesti();
  offline.AddRedPacketWithdrawalItemsCallbackOfFalse(
      [&](const auto& items) { heard.push_back(std::to_string(items.amountList.at(4).number)); });
  offline.GetRedPacketWithdrawalItems();
  offline.GetTxRecord(
      [&](const auto& records) { heard.push_back(std::to_string(records.data.size())); });
  EXPECT_THAT(heard, ElementsAre("exit", "150日打卡领钱", "300000", "20"));
  EXPECT_EQ(offline.GetGameConfig(), R"({"param1":"2","param2":"2","param3":"2","param4":"2"})");
  EXPECT_THROW(offline.IsFreeAvailable(), Error);

  DorvNative::Social::SocialWrapper::Instance().ShowRatingDialog();
  EXPECT_EQ(logged.back(), "打开评星界面");
  EXPECT_TRUE(SdkConfig::Instance().adSettings.video_ad_enabled);
}

TEST_F(OfflineTest, TheFullScreenAdvertCoversTheScreenAndHoldsTheMusicUntilItsButtonIsPressed) {
  AudioManager& audio = AudioManager::Instance();
  AdManagerWrapper::Instance().ShowFullscreenAd();
  Frames(2);
  EXPECT_NE(input::HitTest({5, ScreenSize().y - 5}), nullptr);
  EXPECT_TRUE(audio.curAudioBGM->mute);

  input::MovePointer(ScreenSize() / 2.0f);
  input::Press();
  Frames();
  input::Release();
  Frames(2);
  EXPECT_EQ(input::HitTest(ScreenSize() / 2.0f), nullptr);
  EXPECT_FALSE(audio.curAudioBGM->mute);
}

}  // namespace
