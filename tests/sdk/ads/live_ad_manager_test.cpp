#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "sdk/sdk_test.h"

using namespace DorvNative::Ads;

namespace {

class LiveAdManagerTest : public SdkTest {
 protected:
  LiveAdManagerTest() {
    Ads().Init(true);
    TakeCalls();
  }

  // A callback of any kind that notes its name, and its flag if it has one.
  auto Hear(std::string name) {
    return [this, name](const auto& first, const auto&...) {
      if constexpr (std::is_same_v<decltype(first), const bool&>) {
        heard.push_back(name + (first ? " ok" : " failed"));
      } else {
        heard.push_back(name);
      }
    };
  }

  void SendCoinChange(const std::string& text) {
    ListenerOf("ICoinsChangeListener").Call("onCoinsChange", text);
  }

 public:
  void OnRefreshAd() { heard.push_back("RefreshAd"); }
};

TEST_F(LiveAdManagerTest, RoutesACoinChangeByItsCauseAndLeavesTheClipboardAlone) {
  const Subscription refresh =
      RBEventManager::Subscribe(RBEvents::RefreshAd, *this, &LiveAdManagerTest::OnRefreshAd);
  Ads().AddRedPackerChanged(Hear("red"));
  Ads().AddAppInstallRewardCallback(Hear("install"));
  Ads().AddFullScreenVideoClosed(Note("closed"));
  Ads().AddCoinsChangeCallback(Hear("any"));
  simulator::Set("latency", "60");
  Device::Current().CopyToClipboard("客服QQ社群号：000123456");

  const std::pair<std::string, Texts> cases[] = {
      {R"({"coinsReward":{"actionType":0,"number":5}})", {"task", "any"}},
      {R"({"coinsReward":{"actionType":1,"number":0}})", {"video ok", "any"}},
      {R"({"coinsReward":{"actionType":1,"number":3}})", {"video ok", "RefreshAd", "any"}},
      {R"({"coinsReward":{"actionType":1,"number":3},"redReward":{"number":1}})",
       {"red", "video ok", "RefreshAd", "any"}},
      {R"({"coinsReward":{"actionType":2,"number":3,"isMulti":true}})",
       {"video ok", "RefreshAd", "any"}},
      {R"({"coinsReward":{"actionType":2,"number":3}})", {"install", "any"}},
      {R"({"coinsReward":{"actionType":3},"redReward":{"number":1}})", {"red", "RefreshAd", "any"}},
      {R"({"coinsReward":{"actionType":4},"redReward":{"number":0}})",
       {"red", "yesterday ok", "any"}},
      {R"({"coinsReward":{"actionType":5}})", {"closed", "any"}},
      {R"({"redReward":{"number":1}})", {"red"}},
      {"{}", {}},
  };
  for (const auto& [text, expected] : cases) {
    Ads().GetTaskReward(0, 0, false, Hear("task"));
    Ads().ShowCoinVideoAd(1, Hear("video"));
    Ads().ReceiveAllYesterdayCoins(Hear("yesterday"));
    SendCoinChange(text);
    Frames();
    EXPECT_EQ(TakeHeard(), expected) << text;
    EXPECT_EQ(Device::Current().clipboard, "客服QQ社群号：000123456") << text;
  }
}

TEST_F(LiveAdManagerTest, AOneShotCallbackIsReplacedAndHearsOneAnswer) {
  simulator::Set("video", "error");
  Ads().ShowVideoAd(Hear("first"));
  Ads().ShowVideoAd(Hear("second"));
  Wait(kAnswerTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("second failed"));

  Ads().ShowMoneyVideoAd(Hear("money"));
  Wait(kAnswerTime);
  ListenerOf("IMoneyChangedListener").Call("onMoneyChanged", 1.0, 2.0, true);
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("money failed"));
}

TEST_F(LiveAdManagerTest, ACallbackMayMakeANewRequestOfItsOwnKind) {
  Ads().ShowVideoAd([&](bool, const auto&) { Ads().ShowVideoAd(Hear("second video")); });
  Wait(2 * kVideoTime);
  Ads().GetTxRecord([&](const auto&) { Ads().GetTxRecord(Hear("second records")); });
  Wait(2 * kAnswerTime);
  Ads().GetWithDrawTaskState([&, name = std::string(40, 'x')](bool, const auto&) {
    Ads().GetWithDrawTaskState(Hear("second tiers"));
    EXPECT_EQ(name, std::string(40, 'x'));
  });
  Wait(2 * kAnswerTime);
  EXPECT_THAT(
      heard, ElementsAre("second video ok", "second records", testing::StartsWith("second tiers")));
}

TEST_F(LiveAdManagerTest, AVideoErrorDoesNotFailTheCoinVideoThatItsCallbackAsksFor) {
  simulator::Set("video", "error");
  Ads().ShowVideoAd([&](bool, const auto&) {
    simulator::Set("video", "ok");
    Ads().ShowCoinVideoAd(1, Hear("coins"));
  });
  Wait(kAnswerTime + kVideoTime);
  EXPECT_THAT(heard, ElementsAre("coins ok"));
}

// Answers name no request, and an earlier video may answer after a later one was asked: its
// answer must not take away the later video's own.
TEST_F(LiveAdManagerTest, TheLatestVideoHearsItsOwnAnswerAfterAnEarlierVideosLateOne) {
  simulator::Set("video", "silent");
  const std::pair<Texts, Texts> cases[] = {
      {{"coins A", "coins B", "error", "paid"}, {"B failed", "B ok"}},
      {{"coins A", "coins B", "paid", "paid"}, {"B ok", "B ok"}},
      {{"coins A", "coins B", "error", "error"}, {"B failed"}},
      {{"plain A", "coins B", "error", "paid"}, {"A failed", "B failed", "B ok"}},
      {{"plain A", "plain B", "watched", "watched"}, {"B ok", "B ok"}},
      {{"plain A", "coins B", "watched", "paid"}, {"A ok", "B ok"}},
      // One answer for each video asked for, and no more.
      {{"coins A", "paid", "paid", "error"}, {"A ok"}},
      {{"coins A", "error", "coins B", "paid"}, {"A failed", "B ok"}},
      // A money video is owed an answer too, and fails as the others do.
      {{"coins A", "coins B", "money M", "error", "paid", "paid"}, {"B failed", "B ok", "B ok"}},
      // A video that never answers holds up nothing.
      {{"coins A", "coins B", "paid", "coins C", "paid"}, {"B ok", "C ok"}},
  };
  for (const auto& [steps, expected] : cases) {
    for (const std::string& step : steps) {
      if (step.starts_with("coins ")) Ads().ShowCoinVideoAd(1, Hear(step.substr(6)));
      if (step.starts_with("plain ")) Ads().ShowVideoAd(Hear(step.substr(6)));
      if (step.starts_with("money ")) Ads().ShowMoneyVideoAd(Hear(step.substr(6)));
      if (step == "error") ListenerOf("IVideoAdListener").Call("onError", "skipped");
      if (step == "watched") ListenerOf("IVideoAdListener").Call("onSuccess");
      if (step == "paid") SendCoinChange(R"({"coinsReward":{"actionType":1,"number":5}})");
      Frames();
    }
    EXPECT_EQ(TakeHeard(), expected) << testing::PrintToString(steps);
    // What is left waiting hears no further row.
    RestartWithSimulator();
    Ads().Init(true);
    simulator::Set("video", "silent");
  }
}

TEST_F(LiveAdManagerTest, AKeptCallbackHearsEveryLaterAnswer) {
  Ads().WxLogin(Hear("login"));
  Ads().AddReloginCallBack(Hear("relogin"));
  Ads().AddLoginExitCallBack(Note("exit"));
  Wait(kAnswerTime);
  ListenerOf("ILoginCallBack").Call("onFail", "expired");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("login ok", "login failed"));

  // The two kinds of withdrawal share a callback. The first leaves too little for the second.
  simulator::Set("coins", "3000");
  Ads().WxWithDraw(Hear("tier"), 30, 1);
  Ads().TxAll(Hear("all"));
  Wait(kAnswerTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("all ok", "all failed"));

  simulator::SendRelogin();
  simulator::SendLogout();
  simulator::SendRelogin();
  Wait(kAnswerTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("relogin", "exit", "relogin"));
}

TEST_F(LiveAdManagerTest, ListenersAddUpAndRemovalTakesOutTheLastEqualOne) {
  const MoneyChangedDelegate a = Hear("a");
  Ads().AddMoneyChangeCallback(a);
  Ads().AddMoneyChangeCallback(Hear("b"));
  Ads().AddMoneyChangeCallback(a);
  Ads().GetRedpacket([&](bool, const std::optional<MoneyChangeData>& change) {
    EXPECT_FLOAT_EQ(change.value().total, Ads().GetTotal());
    heard.push_back("packet");
  });
  Wait(kAnswerTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("packet", "a", "b", "a"));

  Ads().RemoveMoneyChangeCallback(a);
  Ads().ShowMoneyVideoAd(Hear("video"));
  Wait(kVideoTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("video ok", "a", "b"));
}

TEST_F(LiveAdManagerTest, ReadsTheServicesLists) {
  WithDrawMissionData tiers;
  TxRecordMissionData records;
  WithDrawMissionFalseData items;
  SignTaskData signIn;
  simulator::Set("coins", "3000");
  Ads().WxLogin(nullptr);
  Ads().WxWithDraw(nullptr, 30, 1);
  Ads().GetWithDrawTaskState([&](bool, const auto& answer) { tiers = answer; });
  Ads().GetTxRecord([&](const auto& answer) { records = answer; });
  Ads().AddRedPacketWithdrawalItemsCallbackOfFalse([&](const auto& answer) { items = answer; });
  Ads().GetRedPacketWithdrawalItems();
  Ads().AddSignTaskCallback([&](const auto& answer) { signIn = answer; });
  Ads().GetSignTask4Kesti();
  Ads().AddDoSignCallback(Hear("signed"));
  Ads().DoSign();
  Wait(kAnswerTime);

  EXPECT_EQ(tiers.datas.at(1).curMoney, 50);
  EXPECT_EQ(records.data.at(0).money, 30);
  EXPECT_EQ(items.amountList.at(0).number, items.amountList.at(0).amount * 100);
  EXPECT_GT(signIn.needViewAdCount, signIn.alreadyViewAdCount);
  EXPECT_NE(signIn.listData.data.at(0).title, "");
  EXPECT_THAT(heard, ElementsAre("signed failed"));
  EXPECT_NE(Ads().GetDLApkInfo().value().data.at(0).apkPkgName, "");
  EXPECT_GT(Ads().GetRewardConfig().value().hybrid, 0);
}

TEST_F(LiveAdManagerTest, UnreadableAnswersAreReportedAndDroppedAndTheRestOfTheFrameRuns) {
  simulator::Set("latency", "60");
  Ads().AddCoinsChangeCallback(Hear("coins"));
  Ads().AddRedPackerChanged(Hear("red"));
  Ads().AddSignTaskCallback(Hear("sign"));
  Ads().AddRedPacketWithdrawalItemsCallbackOfFalse(Hear("items"));
  Ads().GetRedPacketWithdrawalItems();
  Ads().GetWithDrawTaskState(Hear("tiers"));
  Ads().GetTxRecord(Hear("records"));

  // The two changes end quietly on an empty text, which only says that nothing changed.
  for (const auto& [text, reports] : {std::pair{"", 4}, {"{\"number\":", 6}, {"7", 6}}) {
    logged.clear();
    SendCoinChange(text);
    ListenerOf("IRedPacketChangeListener").Call("onRedPacketChange", text);
    ListenerOf("SignTasksListener4Kesti").Call("onCallback", 1, 1, 1, true, text);
    ListenerOf("WithdrawItemsListener4Kesti").Call("onCallback", text);
    ListenerOf("ITaskCallBack4Kesti").Call("onTaskCallBack", true, text);
    ListenerOf("ITxRecordCallBack4Kesti").Call("onCallBack", text);
    SendCoinChange(R"({"coinsReward":{}})");
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("coins")) << text;
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("unreadable")).Times(reports)) << text;
  }

  ListenerOf("ITxRecordCallBack4Kesti").Call("onCallBack", "[]");
  Frames();
  EXPECT_THAT(heard, ElementsAre("records"));
}

TEST_F(LiveAdManagerTest, TheCoinVideosEntranceFollowsTheAdvertType) {
  Ads().ShowCoinVideoAd(1, nullptr);
  EXPECT_THAT(TakeCalls(), ElementsAre("isBeyondMax()", "playRewardedVideo(1, 0)"));

  for (const auto& [current, call] :
       std::map<std::string, std::string>{{"RB_WithDraw_AdGain", "playRewardedVideo(3, 2)"},
                                          {"RedBagGain_Double", "playRewardedVideo(3, 1)"},
                                          {"RedBag", "playRewardedVideo(3, 0)"}}) {
    AdTypeQuery::Instance().isTargetAd = [type = current](std::string_view asked) {
      return asked == type;
    };
    Ads().ShowCoinVideoAd(3, nullptr);
    EXPECT_EQ(TakeCalls().back(), call);
  }
}

TEST_F(LiveAdManagerTest, ThePlayTimeCheckAnswersOnceForEachNewHour) {
  const LocalTime start = LocalTime::From({2026, 3, 1});
  RestartWithSimulator();
  wallclock::Drive(start);
  Ads().Init(true);
  const auto checkAt = [&](double hoursPlayed) {
    wallclock::Drive(start.PlusSeconds(hoursPlayed * 3600));
    int hours = -1;
    const bool isNew = Ads().CheckAntiAddiction(hours);
    return std::pair(isNew, hours);
  };
  EXPECT_EQ(checkAt(5), std::pair(false, 0)) << "the service's switch is off";

  java::FindClass("com.yelt.MoneyAdsManager")
      ->Call<java::Ref>("getInstance")
      ->Define("getYsdkSwitch", [] { return 1; });
  EXPECT_EQ(checkAt(0.5), std::pair(false, 0));
  EXPECT_EQ(checkAt(1.5), std::pair(true, 2));
  EXPECT_EQ(checkAt(2.5), std::pair(false, 2));
}

TEST(ApkInfoDataTest, ReadsAsManyPartsAsThereAre) {
  EXPECT_FALSE(ApkInfoData::CreateFromString(""));
  const std::pair<const char*, const char*> cases[] = {{"name", "name||0"},
                                                       {"name_icon", "name|icon|0"},
                                                       {"name_icon_x", "name|icon|0"},
                                                       {"name__1_more", "name||1"}};
  for (const auto& [text, expected] : cases) {
    const ApkInfoData app = ApkInfoData::CreateFromString(text).value();
    EXPECT_EQ(fmt::format("{}|{}|{}", app.apkName, app.apkIcon, app.apkState), expected);
  }
}

}  // namespace
