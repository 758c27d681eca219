/*
 * Checks the money service as the game sees it: login, videos, withdrawals, sign-in and offered
 * apps. A test steers the simulator with Set() and SetClock(), calls the service through Ask() or
 * Watch(), and compares the lines its listener heard with the getters and with ReadLedger(). Ask()
 * and Watch() empty the list of heard lines, so each expectation covers what came since the last
 * look. Balances carry over within a test, which makes the order of the calls part of what is
 * checked.
 */
#include "engine/core/error.h"
#include "engine/platform/store.h"
#include "simulator_test.h"

namespace simulator {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using ServiceTest = SimulatorTest;

// The red packets a new user starts with, in the ledger's unit, where 15800 is reported as an
// amount of 158.
constexpr int kWelcome = 18800;

// Matches a JSON member with a whole number anywhere in a line. The comma or brace at the end
// keeps 100 from matching 1000. It does not tell which object holds the member, so two members of
// the same name in one line need two matchers.
auto Member(std::string_view name, int value) {
  return testing::ContainsRegex(fmt::format("\"{}\":{}[,}}]", name, value));
}

TEST_F(ServiceTest, LoginAnswersAfterTheLatencyAsTheSettingsSay) {
  Set("latency", "0.5");
  Set("coins", "1250");
  service->Call("login");
  // Half a second is 30 frames here: nothing may come in the first 29, and the answer has to come
  // in the next one.
  Frames(29);
  EXPECT_THAT(Heard(), IsEmpty());
  Frames();
  EXPECT_THAT(Heard(), ElementsAre(AllOf(StartsWith("onSuccess data:image/svg+xml;base64,PHN2"),
                                         EndsWith(" 快乐小渔夫 1250 12"))));
  Set("latency", "0");
  Set("login", "fail");
  EXPECT_THAT(Ask("login"), ElementsAre(StartsWith("onFail 登录失败")));
  Set("login", "silent");
  EXPECT_THAT(Ask("login"), IsEmpty());
}

TEST_F(ServiceTest, TheLedgerSurvivesAKillAndWelcomesOnce) {
  EXPECT_TRUE(service->Call<bool>("isNew"));
  EXPECT_EQ(service->Call<std::int64_t>("getNewUserRedPacket"), kWelcome);
  EXPECT_EQ(service->Call<std::int64_t>("getRedPacketNumber"), kWelcome);
  for (int i = 0; i < 5; ++i) Watch(3);
  EXPECT_THAT(Ask("wxtx", 30, 1, listener), ElementsAre("onSuccess 3000 30"));
  const Ledger before = ReadLedger();

  // The options are copied out because the application that holds them goes away. It is destroyed
  // before the next one is made, since a plain assignment would build the new one while the old
  // one still had the same data folder.
  const ApplicationOptions options = app->Options();
  app.reset();
  app = std::make_unique<Application>(options);
  Connect();
  EXPECT_FALSE(service->Call<bool>("isNew"));
  EXPECT_EQ(service->Call<std::int64_t>("getNewUserRedPacket"), 0);
  // Switching the setting on and off must neither pay the welcome packet again nor take it away
  // from a user who already has it.
  Set("newUser", "true");
  Set("newUser", "false");
  EXPECT_EQ(service->Call<std::int64_t>("getRedPacketNumber"), before.redPackets.balance);
  EXPECT_EQ(Int("getCoins"), before.coins.earned - 3000);
  EXPECT_EQ(Int("getUserLevel"), 2);
  EXPECT_EQ(service->Call<String>("getUid"), before.uid);
  // There are enough coins again, so the refusal comes from the tier's single turn, which was used
  // before the restart.
  Set("coins", "3000");
  EXPECT_THAT(Ask("wxtx", 30, 1, listener), ElementsAre(HasSubstr("次数已用完")));
}

TEST_F(ServiceTest, AnUnreadableLedgerIsKeptAside) {
  Restart();
  // Written between Restart and Connect, so that the simulator finds the broken text when it is
  // installed. It then begins a new ledger with the welcome packet and keeps the old text under
  // another key.
  Store(dataDir.Path(), "service").SetString("ledger", "{broken");
  Connect();
  EXPECT_THAT(logged, testing::Contains(HasSubstr("ledger was set aside")));
  EXPECT_EQ(ReadLedger().redPackets.balance, kWelcome);
  Restart();
  EXPECT_EQ(Store(dataDir.Path(), "service").GetString("ledger.unreadable"), "{broken");
}

TEST_F(ServiceTest, AnOldUserHasNoWelcomePacketAndKeepsASetBalance) {
  Set("newUser", "false");
  EXPECT_FALSE(service->Call<bool>("isNew"));
  EXPECT_EQ(ReadLedger().redPackets.balance, 0);
  Set("newUser", "true");
  // A balance set by hand stays when the user becomes an old one, unlike the welcome packet above,
  // which goes to 0.
  Set("redPackets", "50000");
  Set("newUser", "false");
  EXPECT_EQ(ReadLedger().redPackets.balance, 50000);
  EXPECT_TRUE(ReadLedger().redPackets.AddsUp());
}

TEST_F(ServiceTest, BadSettingsSayWhatIsAccepted) {
  // Each row has a setting, a value to refuse and a part of the message. The first row names an
  // unknown setting, so its message lists the known ones. "skip" is refused for the login although
  // a video accepts it.
  const char* cases[][3] = {{"speed", "1", "it has login, video"},
                            {"video", "fail", "one of ok, error, skip, silent"},
                            {"login", "skip", "one of ok, fail, silent"},
                            {"ibu", "1", "true, false"},
                            {"coins", "-1", "whole number from 0"},
                            {"tof", "1.5", "whole number"},
                            {"latency", "soon", "a number from 0"}};
  for (const auto& bad : cases) {
    // The matcher calls what it is given and catches the error itself, hence the lambda.
    EXPECT_THAT([&] { Validate(bad[0], bad[1]); },
                testing::ThrowsMessage<Error>(HasSubstr(bad[2])));
  }
}

TEST_F(ServiceTest, EachKindOfVideoAnswersInItsOwnWay) {
  EXPECT_THAT(Watch(0), ElementsAre("onStart", "onSuccess", "onClose 3"));
  EXPECT_EQ(Int("getCoins"), 0);

  Lines heard = Watch(1);
  const int coins = Int("getCoins");
  EXPECT_THAT(heard, ElementsAre("onStart",
                                 AllOf(StartsWith(R"(onCoinsChange {"coinsReward":{)"),
                                       Member("actionType", 1), Member("number", coins),
                                       Member("totalAmount", coins / 100), HasSubstr("提现0.3元")),
                                 "onClose 3"));

  Watch(0);
  // This is the fourth video of the test and the one that brings level 2. It pays both kinds of
  // money in one line: the red packets above the welcome packet, and the coins above those of the
  // earlier video.
  heard = Watch(3);
  const Ledger ledger = ReadLedger();
  EXPECT_THAT(heard, ElementsAre("onStart",
                                 AllOf(StartsWith(R"(onCoinsChange {"redReward":{)"),
                                       Member("number", ledger.redPackets.balance - kWelcome),
                                       Member("number", ledger.coins.balance - coins)),
                                 "onUpgrade 2", "onClose 3"));

  service->Call("closeEvent");
  Wait(kVideoTime);
  EXPECT_THAT(Heard(), ElementsAre(AllOf(Member("actionType", 5), Member("number", 0))));

  service->Call("getReward", 1, 0, "first");
  Wait(kVideoTime);
  EXPECT_THAT(Heard(),
              ElementsAre("onStart", AllOf(StartsWith("onMoneyChanged 0."), EndsWith("true")),
                          "onClose 3"));
}

// An error comes at once, so Ask() waits long enough for it. A skipped video still starts, but
// closes with 1 instead of 3. None of these endings may count as a video or add coins.
TEST_F(ServiceTest, AVideoThatGoesWrongPaysNothing) {
  Set("video", "error");
  EXPECT_THAT(Watch(3), ElementsAre(StartsWith("onError 视频加载失败")));
  EXPECT_THAT(Ask("getReward", 1, 0, "first"),
              ElementsAre(StartsWith("onError"), "onNoMoneyClose"));
  Set("video", "skip");
  EXPECT_THAT(Watch(3), ElementsAre("onStart", StartsWith("onError 看完视频"), "onClose 1"));
  Set("video", "silent");
  EXPECT_THAT(Watch(3), IsEmpty());
  EXPECT_EQ(ReadLedger().videos, 0);
  EXPECT_EQ(Int("getCoins"), 0);
}

// The three calls fall within 0.3 seconds, before a video can end, and Ask() drops their early
// answers. Only one ending is left, that of the unpaid kind 0. The wait covers two videos, so that
// a second ending would show.
TEST_F(ServiceTest, OverlappingVideosPayOnce) {
  Ask("playRewardedVideo", 3);
  Ask("playRewardedVideo", 0);
  Ask("closeEvent");
  Wait(2 * kVideoTime);
  EXPECT_THAT(Heard(), ElementsAre("onSuccess", "onClose 3"));
}

TEST_F(ServiceTest, TheDailyLimitStopsPaidVideosUntilMidnight) {
  const int limit = Int("getDirectNum");
  for (int i = 0; i < limit; ++i) Watch(1);
  EXPECT_TRUE(service->Call<bool>("isBeyondMax"));
  EXPECT_EQ(Int("getDirectNum") + Int("getContinueNum"), 0);
  EXPECT_THAT(Watch(1), ElementsAre(StartsWith("onError 今日红包已达上限")));
  EXPECT_THAT(Watch(0), testing::Contains("onSuccess"));

  // One second before the end of the day that Connect() set. The count is still used up here, and
  // the wait of 1.1 seconds carries the clock over midnight.
  SetClock("2026-03-01T23:59:59");
  EXPECT_EQ(Int("getDirectNum"), 0);
  Wait(1.1f);
  EXPECT_EQ(Int("getDirectNum"), limit);
  EXPECT_EQ(ReadLedger().loginDays, 2);
}

TEST_F(ServiceTest, AWithdrawalShowsInTiersAndRecords) {
  Set("coins", "8050");
  EXPECT_THAT(Ask("getTaskState4Kesti", listener),
              ElementsAre(StartsWith(
                  R"(onTaskCallBack false [{"curMoney":30,"needCount":0,"status":1,"taskType":4,)"
                  R"("itemType":1,"remainTimes":1,"totalCount":3000},{"curMoney":50,)")));
  // Neither a failed nor a silent withdrawal may use up the coins or the tier's only turn, or the
  // next one could not succeed.
  Set("withdraw", "fail");
  EXPECT_THAT(Ask("wxtx", 30, 1, listener), ElementsAre(StartsWith("onFail 提现失败")));
  Set("withdraw", "silent");
  EXPECT_THAT(Ask("wxtx", 30, 1, listener), IsEmpty());
  Set("withdraw", "ok");
  // Not waited for, so that two withdrawals from one tier are under way together. The first takes
  // the turn and the second fails, although their second arguments differ.
  service->Call("wxtx", 30, 5, listener);
  EXPECT_THAT(Ask("wxtx", 30, 1, listener), ElementsAre("onSuccess 3000 30", StartsWith("onFail")));
  EXPECT_THAT(Ask("txAll", listener), ElementsAre("onSuccess 5000 50"));
  EXPECT_THAT(Ask("txAll", listener), ElementsAre("onFail 满0.3元才能提现"));
  // 8050 - 3000 - 5000 = 50.
  EXPECT_EQ(Int("getCoins"), 50);

  // The tier of 5000 still has its turn, since txAll paid 50 without using it.
  EXPECT_THAT(Ask("getTaskState4Kesti", listener),
              ElementsAre(AllOf(StartsWith("onTaskCallBack true"), Not(Member("status", 1)),
                                Not(Member("itemType", 2)),
                                HasSubstr(R"("remainTimes":0,"totalCount":3000)"),
                                HasSubstr(R"("remainTimes":1,"totalCount":5000)"))));
  // The newest record comes first, and the failed and silent withdrawals leave none.
  EXPECT_THAT(Ask("getTxRecord4Kesti", listener),
              ElementsAre(R"(onCallBack [{"type":"现金提现","money":50,"date":"2026.3.1",)"
                          R"("state":"已经支付"},{"type":"现金提现","money":30,"date":"2026.3.1",)"
                          R"("state":"已经支付"}])"));
}

TEST_F(ServiceTest, TheFalseModeClimbsTheStarterTiers) {
  Set("tof", "-1");
  EXPECT_THAT(Ask("getTaskState4Kesti", listener),
              ElementsAre(EndsWith(R"("itemType":2,"remainTimes":1,"totalCount":3000}])")));
  // This withdrawal draws on the red packets: 18800 - 3000 = 15800. The change is reported with a
  // number of 0, since nothing was won, and the starter tier of 5000 then takes the place of the
  // one of 3000.
  EXPECT_THAT(Ask("wxtx", 30, 2, listener),
              ElementsAre(R"(onRedPacketChange {"amount":0,"totalAmount":158,"number":0,)"
                          R"("totalNumber":15800})",
                          "onSuccess 3000 30"));
  EXPECT_THAT(Ask("getTaskState4Kesti", listener),
              ElementsAre(EndsWith(R"("itemType":2,"remainTimes":1,"totalCount":5000}])")));
  EXPECT_THAT(
      Ask("getRedPacketWithdrawalItems", listener),
      ElementsAre(StartsWith(R"(onCallback {"amountList":[{"amount":300,"number":30000,)")));

  const Lines heard = Ask("getRedPacketReward");
  const int packet = ReadLedger().redPackets.balance - 15800;
  EXPECT_GT(packet, 0);
  EXPECT_THAT(heard, ElementsAre(AllOf(StartsWith("onRedPacketChange"), Member("number", packet))));
}

TEST_F(ServiceTest, ALoggedOutPlayerIsSentBackToTheLogin) {
  Set("coins", "3000");
  SendLogout();
  // "onExit" belongs to the logout, which nothing has waited for until now. The refused withdrawal
  // costs nothing, so the same 3000 coins are enough after the login.
  EXPECT_THAT(Ask("wxtx", 30, 1, listener), ElementsAre("onExit", StartsWith("onFail 登录已失效"),
                                                        StartsWith("onReLogin 登录已失效")));
  Ask("login");
  EXPECT_THAT(Ask("wxtx", 30, 1, listener), ElementsAre("onSuccess 3000 30"));
}

TEST_F(ServiceTest, SigningInTakesVideosAndPaysEachTierOnce) {
  service->Call("setSignTask4KestiListner", listener);
  // The numbers are the videos needed, the videos watched and the days signed, then whether today
  // is signed: "3 0 0 false" becomes "3 3 0 false" after three videos and "3 3 1 true" after
  // signing.
  EXPECT_THAT(Ask("getSignTask4Kesti"),
              ElementsAre(StartsWith(R"(onCallback 3 0 0 false [{"day":1)")));
  EXPECT_THAT(Ask("doSign", listener), ElementsAre("onResult false"));
  Watch(0);
  Watch(0);
  EXPECT_THAT(Watch(0), testing::Contains(StartsWith("onCallback 3 3 0 false")));
  EXPECT_THAT(Ask("doSign", listener),
              ElementsAre("onResult true", StartsWith("onCallback 3 3 1 true")));
  EXPECT_THAT(Ask("doSign", listener), ElementsAre("onResult false"));
  // With one day signed, only the first request for day 1 pays. Videos of kind 0 add no red
  // packets, so the balance is exactly 18800 + 5000 = 23800.
  for (const int days : {1, 1, 2, 3}) Ask("getSignReward", days);
  EXPECT_EQ(ReadLedger().redPackets.balance, kWelcome + 5000);
}

TEST_F(ServiceTest, AnOfferedAppPaysOnceAndCanThenBeLaunched) {
  const auto offer = [&] { return service->Call<String>("getApkInfo4Kesti"); };
  const auto intent = [] {
    return java::Activity()
        ->Call<java::Ref>("getPackageManager")
        ->Call<java::Ref>("getLaunchIntentForPackage", "sample.app0");
  };
  // The offer stays empty until 15 videos have been watched, and one more video takes it away
  // again.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(offer(), "");
    Watch(3);
  }
  EXPECT_THAT(offer(), testing::MatchesRegex("[^_]+_PHN2[^_]+_0"));
  Watch(3);
  EXPECT_EQ(offer(), "");
  EXPECT_FALSE(intent());

  service->Call("startTargetApk");
  service->Call("onDLApkClicked", "sample.app0");
  // An unknown package pays nothing, so a single reward of 1000 is heard. After it the package
  // manager has a launch intent for the app, where it had none before.
  service->Call("onDLApkClicked", "unknown");
  Wait(2);
  EXPECT_THAT(Heard(), ElementsAre(AllOf(Member("actionType", 2), Member("number", 1000),
                                         HasSubstr(R"("isMulti":false)"))));
  EXPECT_THAT(service->Call<String>("getDLApksInfo4Kesti"),
              HasSubstr(R"("apkState":1,"apkPkgName":"sample.app0")"));
  java::Activity()->Call("startActivity", intent());
  EXPECT_EQ(Journal().back(), "startActivity(sample.app0)");
}

}  // namespace
}  // namespace simulator
