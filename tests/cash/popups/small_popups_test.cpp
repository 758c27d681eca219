// The small popups, the side widgets, the sign-in and the recommended apps.
#include "cash/apps/ui_apk_load.h"
#include "cash/apps/ui_rb_game_recommended.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/offers/trs_red_bag_btn.h"
#include "cash/popups/popup_test.h"
#include "cash/popups/ui_user_lv_up.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/cash/popup_lists.h"
#include "support/player.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

using SmallPopupTest = PopupTest;

TEST_F(SmallPopupTest, EachShowsItsFiguresAndLetsThePlayerOut) {
  // Each row names a window, a text it must show and the button that has to close it.
  const struct {
    std::string window, text, exit;
  } cases[] = {
      {"UIFRBContinuePlay", "已获得12.34元", "btnOpen"}, {"UIFRBLuckTip", "3", "btnNext"},
      {"UIFRBWithdrawTip", "12.34", "btnClose"},         {"UIFRBWithdrawNotice", "3", "btnClose"},
      {"UIRBEarningsYesterday", "昨日收益", "BtnClose"}, {"UIRBSavingPot", "0", "btnNextDay"},
      {"UICalendarRequest", "打卡提醒", "btnSure"},      {"UIRBGameRedBag", "幸运红包", "btnClose"},
  };
  // 123,456 coins are 1,234 whole fen, the 12.34 in two of the rows.
  StoreStageRecord(R"({"coinsTotal":123456})");
  Enter();
  for (const auto& [window, text, exit] : cases) {
    SCOPED_TRACE(window);
    Show(window);
    EXPECT_THAT(Texts(window), Contains(text));
    Click(window + "/" + exit);
    EXPECT_FALSE(IsOpen(window));
  }
  EXPECT_THAT(CallsOf({"requestCalendarPermission"}), testing::SizeIs(1));
  // The withdrawal notice was left through its close button, which must not add a withdrawal to
  // the list.
  EXPECT_TRUE(FRBDataManager::I().extraWithdrawList().empty());

  Open("UIFRBGainRB");
  Wait(kPopTime);
  EXPECT_TRUE(Reads("UIFRBGainRB", "恭喜获得奖励+1.23元"));
  // No button is pressed for this window; it has to go by itself.
  ExpectBackOnTheMainScreen();

  Show("UIRBIIIegalDeviceTips");
  // This button ends the game, so it has to come last in the test.
  Click("btnSure");
  EXPECT_FALSE(IsRunning());
}

TEST_F(SmallPopupTest, SharingGoesToFriendsOrToMoments) {
  Enter();
  Show("UIRBShare");
  Click("btnWx");
  // The call's last argument tells the two targets apart: 0 for friends, 1 for moments.
  EXPECT_THAT(simulator::Journal().back(), EndsWith("0)"));
  Click("btnShare");
  EXPECT_THAT(simulator::Journal().back(), EndsWith("1)"));
  Click("UIRBShare/btnClose");
  ExpectBackOnTheMainScreen();
}

TEST_F(SmallPopupTest, ALevelUpShowsBothLevelsWithTheirBadges) {
  // The rows cover a step that changes the badge, one that stays on badge 7, and a level below
  // zero, which reads as a step from 0 to 1.
  const struct {
    int level;
    const char *before, *after, *badgeBefore, *badgeAfter;
  } cases[] = {{4, "LV.4", "LV.5", "1", "2"},
               {34, "LV.34", "LV.35", "7", "7"},
               {-1, "LV.0", "LV.1", "1", "1"}};
  Enter();
  Show("UIUserLvUp");
  auto& popup = Find("UIUserLvUp").Need<UIUserLvUp>();
  for (const auto& [level, before, after, badgeBefore, badgeAfter] : cases) {
    // The same window is opened again for each row, so texts and badges left from the row before
    // would be noticed.
    popup.Open(level);
    Wait(kPopTime);
    EXPECT_THAT(Texts("UIUserLvUp"), IsSupersetOf({before, after}));
    EXPECT_EQ(popup.imgPre->sprite.Name(), badgeBefore);
    EXPECT_EQ(popup.imgCur->sprite.Name(), badgeAfter);
    Click("UIUserLvUp/btnClose");
  }
  ExpectBackOnTheMainScreen();
}

TEST_F(SmallPopupTest, TheSavingsTipTakesTurnsBetweenTheAmountAndTheHint) {
  Enter();
  EXPECT_THAT(Texts("UIPigTip"), ElementsAre("存钱罐"));
  Show("UIRBPassLvRedBag");
  Watch("openBtn");
  // The amount is what the ledger sets aside for tomorrow, here after one video.
  const std::string saved = std::to_string(simulator::ReadLedger().tomorrowCoins);
  EXPECT_THAT(Texts("UIPigTip"), Contains(saved));
  // The tip goes round in turns: amount, a pause with just the title, hint, pause, amount. The
  // waits land inside those phases, 5.5, 7.5 and 14.5 seconds after the first look.
  Wait(5.5);
  EXPECT_THAT(Texts("UIPigTip"), ElementsAre("存钱罐"));
  Wait(2);
  EXPECT_THAT(Texts("UIPigTip"), ElementsAre("存钱罐", HasSubstr("明天领更多")));
  Wait(7);
  EXPECT_THAT(Texts("UIPigTip"), Contains(saved));

  // The savings window has to name the same amount as the tip beside it.
  Show("UIRBSavingPot");
  EXPECT_TRUE(Reads("UIRBSavingPot", saved));
}

TEST_F(SmallPopupTest, TheRedBagBarFillsAndATakenOfferEmptiesIt) {
  Enter();
  const Image& bar = *Find("TrsRedBagBtn").Need<TrsRedBagBtn>().imgPg;
  // The bar is full at 3, so 2 fill two thirds of it; the wait gives it time to get there.
  RBCtrl::I().set_rbConstOpenInterval(2);
  Wait(kRevealTime);
  EXPECT_FLOAT_EQ(bar.fillAmount, 2 / 3.0f);
  Show("UIRBPassLvRedBag");
  // Taking the offer empties the bar, and this has happened by the time the video and its reward
  // are over.
  Watch("openBtn");
  EXPECT_EQ(bar.fillAmount, 0);
}

TEST_F(SmallPopupTest, ThreeVideosEarnASignInAndThatEarnsTheFirstReward) {
  Enter();
  Show("UISignFRBServer");
  EXPECT_THAT(Texts("UISignFRBServer"), IsSupersetOf({"(观看广告0/3)", "(0/1)"}));
  for (int video = 0; video < 3; ++video) {
    // Checked before each of the three videos: the sign-in stays locked until the last has been
    // watched.
    EXPECT_FALSE(TryTap("btnSign"));
    Watch("UISignFRBServer/btnAd");
    // The gain window covers the sign-in page and has to go before the next press.
    Click("UIRBGainRedBag/btnGain", kFlightTime);
  }
  Click("btnSign");
  EXPECT_THAT(Toasts(), ElementsAre("打卡成功!"));
  EXPECT_THAT(Texts("UISignFRBServer"), IsSupersetOf({"今日已打卡", "1", "(1/3)"}));

  Click("UISignFRBServer/btnGain", kRevealTime);
  // The ledger, not the page, confirms that the first reward was taken.
  EXPECT_THAT(simulator::ReadLedger().signRewardsTaken, ElementsAre(1));
  Click("btnBack");
  ExpectBackOnTheMainScreen();
}

TEST_F(SmallPopupTest, TheSignInCopesWithNoAnswerAndWithNoRows) {
  Enter();
  // Stands for an answer that has not come: the page must open without its data and keep the video
  // button locked.
  FRBManagerServer::I().signTaskData.reset();
  Show("UISignFRBServer");
  EXPECT_FALSE(TryTap("UISignFRBServer/btnAd"));
  // Now an answer comes that holds nothing, while the page is open. It has to read as zero with an
  // empty list.
  FRBManagerServer::I().SignTaskCallback({});
  Frames();
  EXPECT_THAT(Texts("UISignFRBServer"), Contains("0"));
  EXPECT_THAT(Texts("UISignFRBServer/list"), testing::IsEmpty());
}

TEST_F(SmallPopupTest, ARecommendedAppIsDownloadedAndThenLaunched) {
  Enter();
  Show("UIRBGameRecommended");
  EXPECT_EQ(Saved("first_recommended"), "1");
  Click("OnLoadClick", kRevealTime + kRevealTime);
  // Stops the test here if the app was not installed, since the rest depends on it.
  ASSERT_THAT(simulator::ReadLedger().installedApps, ElementsAre("sample.app0"));
  Click("UIRBGainRedBag/btnGain");
  Click("BtnClose");
  ExpectBackOnTheMainScreen();

  Show("UIRBGameRecommended");
  // The second opening must not add its rows to those of the first.
  EXPECT_EQ(Find("UIRBGameRecommended/list/content").ChildCount(), 4);
  // The installed app's button now offers to open the game, and pressing it names that app in the
  // journal.
  EXPECT_THAT(Texts("OnLoadClick"), ElementsAre("打开游戏"));
  Click("OnLoadClick");
  EXPECT_THAT(simulator::Journal().back(), HasSubstr("sample.app0"));
}

TEST_F(SmallPopupTest, EveryLayoutOfTheDownloadStripReportsItsOwnApps) {
  Enter();
  const auto strip = theme::DownloadStrip(UIManager::Instance().object());
  // The strip is reused throughout. The counts go up and down, through none and back to 4, so an
  // app or a button left from the layout before would show up in the reports.
  for (const size_t count : {4, 1, 2, 3, 0, 4}) {
    DorvNative::Ads::ApkInfoListData apps;
    apps.data.resize(count);
    std::vector<std::string> expected;
    for (size_t i = 0; i < count; ++i) {
      apps.data[i].apkPkgName = fmt::format("other.app{}", i);
      expected.push_back(fmt::format(R"(["onDLApkClicked","other.app{}"])", i));
    }
    strip->Open(apps);
    Frames();
    // Empties the list of calls, so that the next reading holds what the taps below caused.
    Calls();
    for (Button* button : strip.object().GetAllBelow<Button>()) player::Tap(button->object());
    std::vector<std::string> reports = Calls();
    // Drops calls that have nothing to do with apps. The rest must match in number and order: one
    // report for each app, in the order of the buttons.
    std::erase_if(reports, [](const std::string& call) { return call.find("Apk") == call.npos; });
    EXPECT_EQ(reports, expected);
  }
}

TEST_F(SmallPopupTest, TheMoreGamesButtonWobblesAndThenSparkles) {
  Enter();
  const theme::Box button = UIManager::Instance().object().AddChild("moreGames");
  theme::WobbleMoreGames(button);
  const auto& wobble = button.object().Need<BtnMoreGameUIAnim>();
  // The icon is at its full tilt of 15 degrees after 1.5 seconds, and the sparkle must not have
  // begun; it is playing 0.7 seconds later.
  Wait(1.5);
  EXPECT_NEAR(wobble.rbIcon1->LocalAngles().z, 15, 0.5);
  EXPECT_FALSE(wobble.rbEffect->IsPlaying());
  Wait(0.7);
  EXPECT_TRUE(wobble.rbEffect->IsPlaying());
}

TEST_F(SmallPopupTest, TheInstallReminderComesOnlyOnce) {
  Enter();
  Show("UIRBDownloadReward");
  EXPECT_TRUE(Reads("UIRBDownloadReward", "您已下载宝石连线\n赶快去安装试玩吧"));
  Click("btnInstall");
  // One press asks for the app to be started once, and the reminder closes with it.
  EXPECT_THAT(CallsOf({"startTargetApk"}), testing::SizeIs(1));
  ExpectBackOnTheMainScreen();
}

}  // namespace
