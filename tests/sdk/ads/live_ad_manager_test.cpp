/*
 * Checks which callbacks hear which answer from the ad service, in what order, and which Java
 * calls a request costs. A test makes requests through Ads(), then either waits for the simulator
 * to answer or plays the Java side itself by calling a listener found with ListenerOf. Answers are
 * delivered in a later frame, so Frames or Wait has to run before the notes are read. Callbacks
 * leave their notes in heard; TakeHeard and TakeCalls hand over what has gathered and empty it, so
 * each check sees only what came since the last one.
 */
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/ads/owed_video.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "sdk/sdk_test.h"

using namespace DorvNative::Ads;

namespace {

// The constructor starts the manager once for each test. A test that calls RestartWithSimulator
// has to call Init again itself.
class LiveAdManagerTest : public SdkTest {
 protected:
  LiveAdManagerTest() {
    Ads().Init(true);
    // Drops the calls that starting made, so that a test's first TakeCalls shows only its own
    // requests.
    TakeCalls();
  }

  // A callback of any kind that notes its name, and its flag if it has one.
  auto Hear(std::string name) {
    // Fits any callback with at least one argument; those without arguments use Note. The name is
    // copied into the callback, but the fixture is held by pointer, so the callback must not run
    // after the test has ended.
    return [this, name](const auto& first, const auto&...) {
      // The first argument is taken by const reference, so its declared type is const bool&
      // exactly when the answer begins with a flag. The choice is made at compile time because the
      // other branch must also accept structs and strings, which cannot be tested as a condition.
      // Hear("A") notes "A failed" for false and plain "A" for a list of records.
      if constexpr (std::is_same_v<decltype(first), const bool&>) {
        heard.push_back(name + (first ? " ok" : " failed"));
      } else {
        heard.push_back(name);
      }
    };
  }

  // Only hands the text to the listener; the callbacks hear of it once frames have run.
  void SendCoinChange(const std::string& text) {
    ListenerOf("ICoinsChangeListener").Call("onCoinsChange", text);
  }

 public:
  // Public because the test body, a member of a derived class, names it as
  // &LiveAdManagerTest::OnRefreshAd, which the language refuses for a protected member.
  void OnRefreshAd() { heard.push_back("RefreshAd"); }
};

TEST_F(LiveAdManagerTest, RoutesACoinChangeByItsCauseAndLeavesTheClipboardAlone) {
  const Subscription refresh =
      RBEventManager::Subscribe(RBEvents::RefreshAd, *this, &LiveAdManagerTest::OnRefreshAd);
  Ads().AddRedPackerChanged(Hear("red"));
  Ads().AddAppInstallRewardCallback(Hear("install"));
  Ads().AddFullScreenVideoClosed(Note("closed"));
  Ads().AddCoinsChangeCallback(Hear("any"));
  // The answers must be the ones sent by hand below. With a high latency the simulator's own
  // answers to the three requests stay out of these few frames.
  simulator::Set("latency", "60");
  Device::Current().CopyToClipboard("客服QQ社群号：000123456");

  // Each row holds a change and the notes it must cause, in order. For action 1 with number 3 and
  // a red reward, the red listener comes first, then the video's callback, then RefreshAd, and the
  // general listener last. With number 0 the video is still answered but RefreshAd is left out.
  // Action 2 goes to the video if isMulti is true and to the install listener otherwise. Without a
  // coinsReward the general listener hears nothing.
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
    // All three requests are made anew for each row, so the action type alone decides which of
    // them is answered.
    Ads().GetTaskReward(0, 0, false, Hear("task"));
    Ads().ShowCoinVideoAd(1, Hear("video"));
    Ads().ReceiveAllYesterdayCoins(Hear("yesterday"));
    SendCoinChange(text);
    Frames();
    EXPECT_EQ(TakeHeard(), expected) << text;
    EXPECT_EQ(Device::Current().clipboard, "客服QQ社群号：000123456") << text;
    // A video that this change did not answer is owed still: it fails, so that the next may ask.
    ListenerOf("IVideoAdListener").Call("onError", "");
    Frames();
    // Throws away the failure just caused, which would otherwise stand first in the next row's
    // notes.
    TakeHeard();
  }
}

TEST_F(LiveAdManagerTest, AMoneyVideoHearsOneAnswer) {
  simulator::Set("video", "error");
  Ads().ShowMoneyVideoAd(Hear("money"));
  Wait(kAnswerTime);
  // The error has already answered the request, so this payment finds nobody to tell. Had the
  // callback been kept, "money ok" would follow "money failed".
  ListenerOf("IMoneyChangedListener").Call("onMoneyChanged", 1.0, 2.0, true);
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("money failed"));
}

TEST_F(LiveAdManagerTest, ACallbackMayMakeANewRequestOfItsOwnKind) {
  // The inner request is made while the outer answer is still being told. It is accepted only if
  // the manager has stopped counting the first video as owed before it runs the callback;
  // otherwise the note would read "second video failed".
  Ads().ShowVideoAd([&](bool, const auto&) { Ads().ShowVideoAd(Hear("second video")); });
  Wait(2 * kVideoTime);
  Ads().GetTxRecord([&](const auto&) { Ads().GetTxRecord(Hear("second records")); });
  Wait(2 * kAnswerTime);
  // The second request may replace the stored callback while that callback is still running. A
  // captured string of 40 characters is too long for the usual in-place buffer and lives on the
  // heap, so reading it after the inner request shows whether the captures are still alive.
  Ads().GetWithDrawTaskState([&, name = std::string(40, 'x')](bool, const auto&) {
    Ads().GetWithDrawTaskState(Hear("second tiers"));
    EXPECT_EQ(name, std::string(40, 'x'));
  });
  Wait(2 * kAnswerTime);
  // The notes gather over all three parts, as nothing is taken in between. The tiers are matched
  // by their beginning because their answer starts with a flag, and either outcome will do here.
  EXPECT_THAT(
      heard, ElementsAre("second video ok", "second records", testing::StartsWith("second tiers")));
}

TEST_F(LiveAdManagerTest, AVideoErrorDoesNotFailTheCoinVideoThatItsCallbackAsksFor) {
  simulator::Set("video", "error");
  Ads().ShowVideoAd([&](bool, const auto&) {
    // Switched within the callback, so the first video fails and the one asked for here succeeds.
    // If the error were passed on to every kind of video after this callback, it would fail the
    // new coin video too.
    simulator::Set("video", "ok");
    Ads().ShowCoinVideoAd(1, Hear("coins"));
  });
  Wait(kAnswerTime + kVideoTime);
  EXPECT_THAT(heard, ElementsAre("coins ok"));
}

// Answers name no request, so one video is owed an answer at a time: every answer belongs to it,
// and a video asked for meanwhile is refused.
TEST_F(LiveAdManagerTest, OneVideoIsOwedAnAnswerAtATimeAndEachAnswerPaysOnlyIt) {
  // The simulator stays quiet, so the steps below supply each answer.
  simulator::Set("video", "silent");
  // Each row lists steps and the notes they must leave. In the first, A is owed, so B is refused
  // and fails in the next frame; the first "paid" then gives "A ok", and the second finds nothing
  // owed. In the third, the error fails A, and the payment after it must not revive the refused B.
  const std::pair<Texts, Texts> cases[] = {
      {{"coins A", "coins B", "paid", "paid"}, {"B failed", "A ok"}},
      {{"plain A", "plain B", "watched", "watched"}, {"B failed", "A ok"}},
      {{"plain A", "coins B", "error", "paid"}, {"B failed", "A failed"}},
      {{"money M", "coins B", "error", "paid", "money paid"}, {"B failed", "M failed"}},
      {{"coins A", "money M", "plain P", "paid"}, {"M failed", "P failed", "A ok"}},
      // Once it has its answer, the next may ask.
      {{"coins A", "error", "coins B", "paid"}, {"A failed", "B ok"}},
      {{"money M", "money paid", "plain P", "watched"}, {"M ok", "P ok"}},
      // An answer of another kind answers no request.
      {{"plain A", "paid", "money paid", "watched"}, {"A ok"}},
      // A start reaches the callback registered for that request, once; a refused one drops its
      // own.
      {{"start A", "plain A", "start B", "plain B", "started", "started"},
       {"B failed", "A started"}},
      {{"start A", "plain A", "started", "watched", "started"}, {"A started", "A ok"}},
  };
  for (const auto& [steps, expected] : cases) {
    for (const std::string& step : steps) {
      // Takes the part after the space, so "coins A" gives "A". For a single word such as "error",
      // find returns npos, adding 1 wraps it to 0 and the whole word is taken, which does no harm
      // as such steps don't use the name.
      const std::string name = step.substr(step.find(' ') + 1);
      const size_t before = heard.size();
      if (step.starts_with("coins ")) Ads().ShowCoinVideoAd(1, Hear(name));
      if (step.starts_with("plain ")) Ads().ShowVideoAd(Hear(name));
      if (step.starts_with("money ") && step != "money paid") Ads().ShowMoneyVideoAd(Hear(name));
      if (step.starts_with("start "))
        Ads().AddVideoSuccessPlayCallbackOnce(Note(name + " started"));
      // A refusal is told after the request returns, as every answer is.
      EXPECT_EQ(heard.size(), before) << step;
      if (step == "error") ListenerOf("IVideoAdListener").Call("onError", "skipped");
      if (step == "watched") ListenerOf("IVideoAdListener").Call("onSuccess");
      if (step == "started") ListenerOf("IVideoAdListener").Call("onStart");
      if (step == "paid") SendCoinChange(R"({"coinsReward":{"actionType":1,"number":5}})");
      if (step == "money paid") {
        ListenerOf("IMoneyChangedListener").Call("onMoneyChanged", 1.0, 2.0, true);
      }
      Frames();
    }
    EXPECT_EQ(TakeHeard(), expected) << testing::PrintToString(steps);
    // Gives each row a fresh manager, so no owed video or start callback passes from one row to
    // the next. Starting and silencing the videos are therefore repeated.
    RestartWithSimulator();
    Ads().Init(true);
    simulator::Set("video", "silent");
  }
}

TEST_F(LiveAdManagerTest, ARefusedVideoIsToldWhyAndCostsNoJavaCall) {
  simulator::Set("video", "silent");
  // A video asked for without a callback is owed an answer all the same, which is enough to have
  // the next three refused.
  Ads().ShowVideoAd(nullptr);
  TakeCalls();
  // Left empty until told, so a refusal that never arrives differs from one with an empty message.
  std::optional<std::string> plain, coins;
  Ads().ShowVideoAd([&](bool, const std::string& message) { plain = message; });
  Ads().ShowCoinVideoAd(1, [&](bool, const auto& change, const std::string& message) {
    EXPECT_FALSE(change);
    coins = message;
  });
  // A refusal with no callback must also pass through the next frame without harm.
  Ads().ShowMoneyVideoAd(nullptr);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Frames();
  EXPECT_EQ(plain, kVideoNotReadyText);
  EXPECT_EQ(coins, kVideoNotReadyText);
}

TEST_F(LiveAdManagerTest, AFullScreenVideoIsSkippedWhileARewardedVideoIsOwedItsAnswer) {
  Ads().AddFullScreenVideoClosed(Note("closed"));
  Ads().ShowCoinVideoAd(1, Hear("coins"));
  TakeCalls();
  // Neither the Java call nor the close callback may follow. The skipped video is not kept for
  // later either: after the wait only the coin video has been heard.
  Ads().ShowFullScreenVideoAd();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Wait(kVideoTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("coins ok"));

  Ads().ShowFullScreenVideoAd();
  EXPECT_THAT(TakeCalls(), ElementsAre("closeEvent()"));
  Wait(kVideoTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
}

// A video that the service never answers would refuse every later one.
TEST_F(LiveAdManagerTest, AVideoThatIsNeverAnsweredIsGivenUpAfterMinutes) {
  simulator::Set("video", "silent");
  Ads().AddVideoSuccessPlayCallbackOnce(Note("A started"));
  Ads().ShowVideoAd(Hear("A"));
  // One second short of the limit A is still owed, so B is refused and the full screen video is
  // skipped.
  Wait(OwedVideo::kGiveUpSeconds - 1);
  Ads().ShowVideoAd(Hear("B"));
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("B failed"));
  Ads().ShowFullScreenVideoAd();
  // A's own request is among these calls, so the check looks for closeEvent alone instead of an
  // empty list.
  EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("closeEvent()")));

  // Completes kGiveUpSeconds, after which A no longer blocks anything. A itself is told nothing,
  // as the last check of this test shows.
  Wait(1);
  Ads().ShowFullScreenVideoAd();
  EXPECT_THAT(TakeCalls(), testing::Contains("closeEvent()"));
  Ads().ShowVideoAd(Hear("C"));
  EXPECT_THAT(TakeCalls(), testing::Contains("playRewardedVideo(0)"));
  // This start belongs to C, which registered no start callback. "A started" must have gone with
  // A, or it would be heard here.
  ListenerOf("IVideoAdListener").Call("onStart");
  ListenerOf("IVideoAdListener").Call("onSuccess");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("C ok"));
}

TEST_F(LiveAdManagerTest, AKeptCallbackHearsEveryLaterAnswer) {
  Ads().WxLogin(Hear("login"));
  Ads().AddReloginCallBack(Hear("relogin"));
  Ads().AddLoginExitCallBack(Note("exit"));
  Wait(kAnswerTime);
  // The request was answered once already, yet its callback hears this failure too: a login
  // callback is not used up by its first answer, unlike a video's.
  ListenerOf("ILoginCallBack").Call("onFail", "expired");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("login ok", "login failed"));

  simulator::SendRelogin();
  simulator::SendLogout();
  simulator::SendRelogin();
  Wait(kAnswerTime);
  EXPECT_THAT(TakeHeard(), ElementsAre("relogin", "exit", "relogin"));
}

// As with videos, since the answers name no withdrawal. Before, both kinds kept one callback, so a
// tier's answer reached the whole balance's caller, and each press on a silent service sent one
// more withdrawal.
TEST_F(LiveAdManagerTest, OneWithdrawalIsOwedAnAnswerAtATime) {
  simulator::Set("coins", "10000");
  simulator::Set("withdraw", "silent");
  std::vector<std::string> told;
  Ads().WxWithDraw(Hear("tier"), 30, 1);
  EXPECT_TRUE(Ads().IsWithdrawing());
  // Drops the first withdrawal's call, so the empty list below proves that the two refused ones
  // never reached Java.
  TakeCalls();
  Ads().TxAll([&](bool, const std::string& message) { told.push_back(message); });
  Ads().WxWithDraw(Hear("second tier"), 50, 1);
  EXPECT_THAT(TakeHeard(), IsEmpty()) << "a refusal is told in a later frame";
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Wait(kAnswerTime);
  EXPECT_THAT(told, ElementsAre(kWithdrawalQueuedText));
  EXPECT_THAT(TakeHeard(), ElementsAre("second tier failed"));

  // The answer belongs to the one owed, once.
  ListenerOf("IWxtxCallBack").Call("onFail", "refused");
  ListenerOf("IWxtxCallBack").Call("onFail", "refused");
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("tier failed"));
  EXPECT_FALSE(Ads().IsWithdrawing());

  // One that the service never answers is given up as a video is.
  Ads().TxAll(Hear("all"));
  Wait(OwedVideo::kGiveUpSeconds - 1);
  EXPECT_TRUE(Ads().IsWithdrawing());
  Wait(1);
  EXPECT_FALSE(Ads().IsWithdrawing());
  simulator::Set("withdraw", "ok");
  Ads().WxWithDraw(Hear("late tier"), 30, 1);
  Wait(kAnswerTime);
  // "all" is missing from the notes: a withdrawal that is given up frees the place for the next
  // without telling its caller.
  EXPECT_THAT(TakeHeard(), ElementsAre("late tier ok"));
}

TEST_F(LiveAdManagerTest, ListenersAddUpAndRemovalTakesOutTheLastEqualOne) {
  // Stored as a delegate because removal looks for an equal one, and every call of Hear makes a
  // new callback.
  const MoneyChangedDelegate a = Hear("a");
  Ads().AddMoneyChangeCallback(a);
  Ads().AddMoneyChangeCallback(Hear("b"));
  Ads().AddMoneyChangeCallback(a);
  Ads().GetRedpacket([&](bool, const std::optional<MoneyChangeData>& change) {
    // The total must be up to date before the requester is told. An empty change would throw at
    // value() and fail the test.
    EXPECT_FLOAT_EQ(change.value().total, Ads().GetTotal());
    heard.push_back("packet");
  });
  Wait(kAnswerTime);
  // The requester hears first, then the listeners in the order they were added, with a twice
  // because it was added twice.
  EXPECT_THAT(TakeHeard(), ElementsAre("packet", "a", "b", "a"));

  // From a, b, a the last a is taken, which leaves a, b. Taking the first would leave b, a and
  // fail the check below.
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
  // Asked for before the records, so that the list read below has a withdrawal of 30 to show. A
  // null callback is allowed here and for the login.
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

  // The lists are read with at(), so an answer with too few entries throws and fails the test
  // instead of reading past the end.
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
    // A readable change sent after the bad ones in the same frame; its single note shows that they
    // did not stop the frame.
    SendCoinChange(R"({"coinsReward":{}})");
    Frames();
    EXPECT_THAT(TakeHeard(), ElementsAre("coins")) << text;
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("unreadable")).Times(reports)) << text;
  }

  // The unreadable answers did not use up the request for records, so the first text that can be
  // read, here an empty list, still reaches its callback.
  ListenerOf("ITxRecordCallBack4Kesti").Call("onCallBack", "[]");
  Frames();
  EXPECT_THAT(heard, ElementsAre("records"));
}

TEST_F(LiveAdManagerTest, TheCoinVideosEntranceFollowsTheAdvertType) {
  // A quick error settles each video, so that the next is not refused. The callbacks are null
  // because only the Java calls matter here.
  simulator::Set("video", "error");
  Ads().ShowCoinVideoAd(1, nullptr);
  EXPECT_THAT(TakeCalls(), ElementsAre("isBeyondMax()", "playRewardedVideo(1, 0)"));

  for (const auto& [current, call] :
       std::map<std::string, std::string>{{"RB_WithDraw_AdGain", "playRewardedVideo(3, 2)"},
                                          {"RedBagGain_Double", "playRewardedVideo(3, 1)"},
                                          {"RedBag", "playRewardedVideo(3, 0)"}}) {
    Wait(kAnswerTime);
    // The query object keeps this function after the pass ends, so the type is captured by copy.
    // The first number of each call is the one passed to ShowCoinVideoAd; the second follows the
    // type that answers true.
    AdTypeQuery::Instance().isTargetAd = [type = current](std::string_view asked) {
      return asked == type;
    };
    Ads().ShowCoinVideoAd(3, nullptr);
    EXPECT_EQ(TakeCalls().back(), call);
  }
}

TEST_F(LiveAdManagerTest, ThePlayTimeCheckAnswersOnceForEachNewHour) {
  const LocalTime start = LocalTime::From({2026, 3, 1});
  // The fixture has already started a manager by another clock. The clock is set before the new
  // Init so that play time counts from start.
  RestartWithSimulator();
  wallclock::Drive(start);
  Ads().Init(true);
  const auto checkAt = [&](double hoursPlayed) {
    wallclock::Drive(start.PlusSeconds(hoursPlayed * 3600));
    // No real answer is -1, so the 0 in the checks shows that hours is written even when the
    // result is false.
    int hours = -1;
    const bool isNew = Ads().CheckAntiAddiction(hours);
    return std::pair(isNew, hours);
  };
  EXPECT_EQ(checkAt(5), std::pair(false, 0)) << "the service's switch is off";

  java::FindClass("com.yelt.MoneyAdsManager")
      ->Call<java::Ref>("getInstance")
      ->Define("getYsdkSwitch", [] { return 1; });
  // The expected hours follow rounding to the nearest hour with halves going to the even one: 0.5
  // gives 0, 1.5 gives 2 and 2.5 gives 2 again. Hour 2 was already told at 1.5, so the last check
  // is not new.
  EXPECT_EQ(checkAt(0.5), std::pair(false, 0));
  EXPECT_EQ(checkAt(1.5), std::pair(true, 2));
  EXPECT_EQ(checkAt(2.5), std::pair(false, 2));
}

TEST(ApkInfoDataTest, ReadsAsManyPartsAsThereAre) {
  EXPECT_FALSE(ApkInfoData::CreateFromString(""));
  // Underscores part the text into name, icon and state. Missing parts stay empty or 0, a state
  // that is no number counts as 0, and parts after the third are ignored. "name__1_more" gives an
  // empty icon and state 1.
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
