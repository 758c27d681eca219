/*
 * Plays withdrawals from the tier list end to end: the button starts a video, the video's end
 * sends the request, and the service's answer opens the success alert and updates rows, records
 * and balances. Around that path the tests place refusals, failing or silent services, slow
 * answers and a scene reload. Withdrawn lists the paid amounts in fen in order, so it shows
 * payments that are missing, doubled or out of turn. ExpectSettled then checks that the window is
 * in reach again and agrees with the ledger.
 */
#include "cash/managers/rb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash_succ_alert.h"
#include "cash/withdraw/ui_withdraw_cash_root_old.h"
#include "cash/withdraw/withdraw_test.h"
#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr const char* kPanel = "UIWithdrawCashRootOld";

class TierWithdrawal : public WithdrawTest {
 protected:
  UIWithdrawCashRootOld& Panel() { return Find(kPanel).Need<UIWithdrawCashRootOld>(); }

  // Pays out whichever tier is selected. It needs a payment that succeeds, because it closes the
  // alert so that the next click reaches the window.
  void WithdrawSelected() {
    Click("TxBtn", kVideoAndAnswers);
    Click("UIRBWithdrawCashSuccAlert/gameBtn");
  }
  // Plays an advert that no withdrawal asked for, then waits long enough for a wrongly triggered
  // payment to appear.
  void WatchFullScreenVideo() {
    RBManager::I().ShowFullScreenVideoAd("FullScreenVideo_Other");
    Wait(kVideoAndAnswers);
  }
};

TEST_F(TierWithdrawal, AVideoPaysTheTierOutAndTheRecordsShowIt) {
  // 12,345 coins are 1.23 yuan, enough for the tiers of 0.30 and 0.50 one after the other.
  Enter(12345, 4200);
  EXPECT_EQ(Saved("realWithdrawTip"), "1");
  ExpectSettled();
  Click("BtnRecord");
  EXPECT_THAT(Texts("UIRBWithdrawCashRecord"), Contains("还没有提现记录"));
  Tap("UIRBWithdrawCashRecord/btnClose");

  // One second falls in the middle of the video.
  Click("TxBtn", 1);
  EXPECT_THAT(Withdrawn(), IsEmpty()) << "not before the video ends";
  Wait(kVideoAndAnswers);
  EXPECT_THAT(Texts("UIRBWithdrawCashSuccAlert"), Contains("提现0.30元成功!"));
  Click("UIRBWithdrawCashSuccAlert/gameBtn");
  ExpectSettled();
  auto& first = Panel().goContent->Child(0).Need<UIWithdrawCashItem>();
  EXPECT_EQ(first.txtLeftTip->text, "明日再来");
  EXPECT_FALSE(first.toggle().interactable);

  // No row is tapped here: the selection has moved on from the used tier to the one of 0.50 by
  // itself.
  WithdrawSelected();
  EXPECT_THAT(Withdrawn(), ElementsAre(30, 50));
  ExpectSettled();

  Click("BtnRecord");
  EXPECT_THAT(Texts("UIRBWithdrawCashRecord"), IsSupersetOf({"+0.30元", "+0.50元", "已经支付"}));
  EXPECT_THAT(Texts("UIRBWithdrawCashRecord"), Not(Contains("还没有提现记录")));
  Tap("UIRBWithdrawCashRecord/btnClose");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen("UIRBWithdrawCash"));
  EXPECT_FALSE(RBManager::I().isTxPage);
}

TEST_F(TierWithdrawal, RefusesADearerTierAndOneWithoutTries) {
  // The six tiers add up to 18.80 yuan, or 188,000 coins, so the balance never causes a refusal
  // here.
  Enter(200'000);
  Tap("rows/tier1");
  Click("TxBtn", 0.3);
  EXPECT_THAT(Toasts(), Contains("请先提现上一档次额度!"));

  Tap("rows/tier0");
  for (int tier = 0; tier < 6; ++tier) WithdrawSelected();
  Click("TxBtn", 0.3);
  EXPECT_THAT(Toasts(), Contains("今日提现次数已用完，请提现其他额度!"));
  // A refused click must not start a video either, so the test waits as long as one would take.
  Wait(kVideoAndAnswers);
  EXPECT_THAT(Withdrawn(), ElementsAre(30, 50, 100, 200, 500, 1000));
  ExpectSettled();
}

TEST_F(TierWithdrawal, TheTipDialogEarnsWhatIsMissingAndThenWithdraws) {
  Enter(2900);
  Click("TxBtn");
  EXPECT_THAT(Texts("UIRBWithdrawCashTip"),
              IsSupersetOf({"您的账户余额不足0.30元\n点击下方按钮获取更多现金吧", "直接领现金"}));

  Click("UIRBWithdrawCashTip/btnAd", kVideoAndAnswers);
  Click("UIRBGainRedBag/btnGain", 4);
  EXPECT_THAT(Texts("UIRBWithdrawCashTip"), Contains("直接提现"));

  // The same button first earned the missing money and now withdraws, since 0.30 yuan is covered.
  Click("UIRBWithdrawCashTip/btnAd", kVideoAndAnswers);
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
  Click("UIRBWithdrawCashSuccAlert/btnClose");
  ExpectSettled();
}

TEST_F(TierWithdrawal, NothingIsPaidWithoutAWholeVideoOrWhenTheServiceRefuses) {
  // The first three cases fail at the video and the last two at the service after a full video. A
  // video that never answers gets 31 seconds to be given up. All cases share one window, so state
  // left behind by one would show in the next.
  const struct {
    const char *video, *withdrawal;
    double wait;
  } cases[] = {{"error", "ok", 1},
               {"skip", "ok", kVideoAndAnswers},
               {"silent", "ok", 31},
               {"ok", "fail", kVideoAndAnswers},
               {"ok", "silent", kVideoAndAnswers}};
  Enter(9000);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.video) + " " + c.withdrawal);
    Service("video", c.video);
    Service("withdraw", c.withdrawal);
    Click("TxBtn", c.wait);
    ExpectSettled();

    // Its closing raises the same event as a watched video, while the advert type is still set.
    Service("video", "ok");
    Service("withdraw", "ok");
    // Both services work again, so a request left over from the failed case would be paid now.
    WatchFullScreenVideo();
    EXPECT_THAT(Withdrawn(), IsEmpty());
  }
}

TEST_F(TierWithdrawal, OneVideoStartsOneWithdrawal) {
  Enter(9000);
  WithdrawSelected();
  // 6,000 coins remain, enough for the tier of 0.50, so the balance would not stop a second
  // payment.
  WatchFullScreenVideo();
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
  ExpectSettled();
}

TEST_F(TierWithdrawal, AReloadTakesTheWindowAwayWithItsPendingAnswers) {
  Enter(9000);
  Tap("BtnClose");
  // The delay is set while the window is closed, so that it covers the answers the window asks for
  // as it opens.
  Service("latency", "1.5");
  Tap("btnWithdraw");
  scenes::Load("Loading");
  // Longer than the delay, so the answers arrive after their window has gone.
  Wait(8);
  EXPECT_FALSE(IsOpen("UIRBWithdrawCash"));
  EXPECT_FALSE(RBManager::I().isTxPage) << "it would hold the first-withdrawal tip back";
}

TEST_F(TierWithdrawal, RowsFollowAShorterOrEmptyList) {
  Enter(9000);
  Tap("rows/tier5");
  Panel().RefreshList({{.curMoney = 70, .itemType = 1, .remainTimes = 0, .totalCount = 7000}});
  Frames();
  EXPECT_THAT(Texts("UIWithdrawCashRootOld/rows"), ElementsAre("0.70元"));
  EXPECT_EQ(Panel().GetSelectItem(), nullptr) << "a hidden row cannot stay selected";

  Panel().RefreshList({});
  Click("TxBtn", kVideoAndAnswers);
  EXPECT_THAT(Texts("UIWithdrawCashRootOld/rows"), IsEmpty());
  EXPECT_THAT(Withdrawn(), IsEmpty());
  ExpectSettled();
}

// The balance is the game's already, so it does not wait for the tiers.
TEST_F(TierWithdrawal, ASlowServiceLeavesTheButtonsHarmlessAndTheTiersStillCome) {
  // Opening is a separate step here so that the delay can be set in between.
  EnterWith(9000);
  Service("latency", "3");
  OpenWindow();
  EXPECT_FALSE(Panel().goContent->IsActive());
  EXPECT_THAT(Texts(kPanel), IsSupersetOf({"0.90元", "可提现 0.90 元"}));
  Tap("TxBtn");
  // This asks for the records while the window is still waiting for them.
  Click("BtnRecord", 12);
  Tap("UIRBWithdrawCashRecord/btnClose");
  EXPECT_THAT(Texts("UIWithdrawCashRootOld/rows"), Contains("0.30元"));
  EXPECT_THAT(Withdrawn(), IsEmpty());
  ExpectSettled();
}

TEST_F(TierWithdrawal, TheLevelRatePanelShowsEachShareAndWithdrawsEverything) {
  // 123,456 coins are 1,234 fen. Shares are cut to whole fen: 5% is 61.7 and shows 0.61, 20% is
  // 246.8 and shows 2.46.
  Enter(123'456);
  Tap("BtnClose");
  RBManager::I().openSeverWithdraw = true;
  OpenWindow();
  EXPECT_THAT(Texts("UIWithdrawCashRoot"), IsSupersetOf({"1234", "12.34元", "0.61元", "2.46元",
                                                         "用户等级1级，1%可全部提现至微信"}));

  Tap("UIWithdrawCashItem2");
  Click("UIWithdrawCashRoot/btnWithdrawCash", 0.3);
  EXPECT_THAT(Texts(), IsSupersetOf({"1/30", "用户等级达到30级,提现比例提升至20%"}));
  Click("btnWithdrawRule");
  Click("UIWithdrawRateRule/btnClose");

  // The first step pays the whole 12.34 yuan, not 1% of it.
  Tap("UIWithdrawCashItem0");
  Click("UIWithdrawCashRoot/btnWithdrawCash", kVideoAndAnswers);
  EXPECT_THAT(Texts("UIRBWithdrawCashSuccAlert"), Contains("提现12.34元成功!"));
  EXPECT_THAT(Withdrawn(), ElementsAre(1234));
}

TEST_F(TierWithdrawal, TheSuccessAlertOffersTheGroupOnlyAfterAYuan) {
  Setting("isOpenShare", "false");
  Enter(0);
  auto& alert = Window<UIRBWithdrawCashSuccAlert>();
  alert.Open(99);
  alert.ShowQQ();
  Wait(1);
  EXPECT_FALSE(alert.goQQRoot->IsActive());
  EXPECT_FALSE(alert.goBtnShare->IsActive());

  // The bound is inclusive: 99 fen hide the group, 100 show it.
  alert.Open(100);
  alert.ShowQQ();
  Frames();
  Click("btnCopy", 0.3);
  EXPECT_THAT(Device::Current().clipboard, HasSubstr("000123456"));
  EXPECT_THAT(Toasts(), Contains("复制成功"));
}

}  // namespace
