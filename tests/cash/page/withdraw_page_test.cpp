/*
 * Plays a player's visits to the withdraw page against a simulated service whose latency, video
 * answer and withdrawal result can be set. A test enters with a balance, taps controls by their
 * paths and lets simulated time pass. It then compares what the windows read with what the ledger
 * holds. The ledger is the reference: Withdrawn() lists the amounts paid out in fen, and
 * ExpectSettled() checks that the page and the main screen show its balances. A service setting
 * stays in force until it is set again, so its place among the taps decides which requests it
 * touches.
 */
#include <fmt/core.h>

#include "cash/common/cash_host.h"
#include "cash/page/page_steps.h"
#include "cash/page/ui_tx_page.h"
#include "cash/page/ui_tx_succes.h"
#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "page_test.h"
#include "sdk/video/rewarded_video.h"
#include "support/player.h"
#include "ui/index/ui_frame_index.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Page() looks the page up at each call, so a test has to have opened it first, through Enter() or
// by clicking "TxPage".
class WithdrawPageTest : public PageTest {
 protected:
  UITXPage& Page() const { return Find("UITXPage").Need<UITXPage>(); }

  // Taps a button whose video the service answers only after the overlay has given up.
  void Slowly(std::string_view button) {
    // The latency has to be raised before the tap and put back after the wait. The 31 seconds
    // outlast the overlay but not the 40 of the answer, so the caller goes on while that answer is
    // still due, and its later requests are quick again.
    Service("latency", "40");
    Tap(button);
    Wait(31);
    Service("latency", "0.05");
  }

  // Fills the kept list directly, without the service. The amounts run 10, 20, 30 fen and so on,
  // which lets a test tell a row by its text: the twelfth reads +1.2元.
  void ShowRecords(int count) {
    page::KeptRecords().assign(count, {});
    for (int fen = 0; page::Record & record : page::KeptRecords()) {
      record.money = fen += 10;
      record.date = "2026.3.1";
      record.state = page::Record::kPaid;
    }
    // The list was changed behind the page's back, so the page has to be told to draw it again.
    Page().RefreshTXRecord();
    Frames(2);
  }
};

// A fen is 100 coins: 12,345 coins make 123 whole fen, shown as 1.23元. That covers the first two
// tiers, 30 and 50 fen.
TEST_F(WithdrawPageTest, WithdrawsTheTiersInOrderAndListsThem) {
  Enter(12'345);
  EXPECT_THAT(Texts("cashBigRoll"), ElementsAre("1.23元"));
  EXPECT_THAT(Texts("tier0"), ElementsAre("0.30元", "今日剩余1次"));

  // The second tier is refused while the first is still to be withdrawn today.
  Click("tier1");
  Click("UITXPage/ClickTxBtn");
  EXPECT_THAT(Texts("UITips"), Contains("请先提现上一档金额"));

  Click("tier0");
  Watch("UITXPage/ClickTxBtn");
  EXPECT_THAT(Texts("UITXSucces"), Contains("恭喜你提现0.30元成功！"));
  Click("UITXSucces/Close");
  ExpectSettled();
  EXPECT_THAT(Texts("tier0"), ElementsAre("0.30元", "明日再来"));
  // The one try of the day is spent, so the row no longer takes a touch.
  EXPECT_THAT(TouchableControls(), Not(Contains(&Find("tier0"))));
  EXPECT_FALSE(Page().fakeItem->IsActive());

  // The spent tier is still the chosen one. The press ends in a toast, and the list of withdrawals
  // below shows that nothing was paid for it.
  Click("UITXPage/ClickTxBtn");
  EXPECT_THAT(Texts("UITips"), Contains("今日次数已用完,明日可提现"));

  Click("tier1");
  Watch("UITXPage/ClickTxBtn");
  Click("UITXSucces/Close");
  ExpectSettled();
  EXPECT_THAT(Withdrawn(), ElementsAre(30, 50));

  Click("ClickTxRecordBtn");
  // The newest record stands on top: the 50 fen were withdrawn after the 30.
  EXPECT_THAT(Texts("txRecordItemGrid"),
              ElementsAre("2026.3.1", "支付成功", "+0.5元", "2026.3.1", "支付成功", "+0.3元"));
  Click("ClickBackBtn");
  // The banner is away while the page is open and has to be back once it closes.
  EXPECT_FALSE(player::TryFind("Adverts/banner"));
  Click("UITXPage/Close");
  EXPECT_FALSE(IsOpen("UITXPage"));
  EXPECT_TRUE(player::TryFind("Adverts/banner"));
}

// The balance is rounded down to whole fen: 20,499 coins give 204 fen, or 2.04元. The 99 coins left
// over are below the minimum of 30 fen, so the second press is refused.
TEST_F(WithdrawPageTest, WithdrawsTheWholeBalanceOnceItReachesTheMinimum) {
  Enter(20'499);
  Watch("ClickAllTx");
  EXPECT_THAT(Texts("UITXSucces"), Contains("恭喜你提现2.04元成功！"));
  Click("UITXSucces/Close");
  ExpectSettled();

  Click("ClickAllTx");
  EXPECT_THAT(Texts("UITips"), Contains("您未满足最小提现金额0.3元"));
  ExpectSettled();
  EXPECT_THAT(Withdrawn(), ElementsAre(204));
}

TEST_F(WithdrawPageTest, AFalseTierComesOffTheRedPacketsOnTheMainScreenToo) {
  Service("tof", "-1");
  Enter(0, 5'000);
  auto& tiers = page::KeptTiers();
  const auto tier = std::ranges::find(tiers, 2, &page::Tier::itemType);
  ASSERT_NE(tier, tiers.end());
  // The tier is handed to the page's method directly, so neither a button nor a video takes part.
  // The balance starts with no coins and 5,000 in red packets, so the 30 fen can come only from
  // the latter.
  Page().OnWxWithdrawal(*tier);
  Wait(kPopTime);
  Click("UITXSucces/Close");
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
  ExpectSettled();
}

TEST_F(WithdrawPageTest, AFailedVideoPaysAndWithdrawsNothing) {
  Enter(5'000);
  // The first two buttons would withdraw and the third would pay, so an unchanged balance at the
  // end rules out both.
  for (const char* button : {"UITXPage/ClickTxBtn", "ClickAllTx", "UITXPage/ClickAdsBtn"}) {
    SCOPED_TRACE(button);
    Service("video", "error");
    Click(button);
    EXPECT_THAT(Texts("UITips"), Not(IsEmpty()));
    ExpectSettled();

    Service("video", "skip");
    Watch(button);
    ExpectSettled();
  }

  Service("video", "silent");
  // After 29 seconds the overlay still covers the button. Another 1.5 seconds take the clock past
  // the point where it gives up and shows the toast.
  Click("UITXPage/ClickTxBtn", 29);
  EXPECT_FALSE(TryTap("UITXPage/ClickTxBtn"));
  Wait(1.5);
  EXPECT_THAT(Texts("UITips"), Contains(kRedPacketQueuedText));
  ExpectSettled();
  EXPECT_EQ(Coins(), 5'000);
}

// The answer comes after the overlay has given up and the player has closed the page, and the
// main screen has to show what is left. The rows share one ledger, so each takes another tier.
// Each withdraws what was pressed, whatever has changed since: the tier chosen, the balance.
TEST_F(WithdrawPageTest, ALateWithdrawalShowsOnTheMainScreenWhicheverWindowAsked) {
  // `ask` starts on the freshly opened page and returns with the withdrawal still under way; `fen`
  // is the amount that must come out of it.
  struct Road {
    const char* name;
    int coins;
    std::function<void()> ask;
    int fen;
  };
  const Road roads[] = {
      {"the balance tip", 2'500,
       [this] {
         // 2,500 coins are 25 fen, short of the 30 of the first tier, so the press brings up the
         // balance tip. The video offered there earns the rest.
         Click("UITXPage/ClickTxBtn");
         Watch("UIAdsTips/ClickAdsBtn");
         TakeReward();
         Slowly("UIAdsTips/ClickTXBtn");
         Click("UIAdsTips/Close");
       },
       30},
      {"the page's tier", 5'100,
       [this] {
         Click("tier1");
         Slowly("UITXPage/ClickTxBtn");
         // Another tier is chosen while the withdrawal of the 50 fen is pending, and must not
         // change its amount.
         Click("tier2");
       },
       50},
      // The service takes the balance of the moment it is asked, after the video.
      {"the whole balance, grown during the video", 3'100,
       [this] {
         Slowly("ClickAllTx");
         // The balance is 31 fen at the press and 51 when the service is asked, and the whole 51
         // are paid.
         Service("coins", "5100");
       },
       51},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Enter(road.coins);
    road.ask();
    Click("UITXPage/Close");
    // About 9 of the 40 seconds are still to run when Slowly() returns; this wait covers them and
    // the withdrawal after them.
    Wait(15);
    ASSERT_TRUE(IsOpen("UITXSucces"));
    EXPECT_THAT(Texts("UITXSucces"),
                Contains(fmt::format("恭喜你提现{}元成功！", YuanText(road.fen))));
    Click("UITXSucces/Close");
    Wait(kFlightTime);
    // The ledger still holds the withdrawals of the earlier rows, so just the last one is
    // compared.
    EXPECT_EQ(Withdrawn().back(), road.fen);
    ExpectBalancesOfTheLedger();
    Quit();
  }
}

TEST_F(WithdrawPageTest, AFailedWithdrawalSaysSoAndKeepsTheTry) {
  Service("withdraw", "fail");
  Enter(5'000);
  for (const char* button : {"UITXPage/ClickTxBtn", "ClickAllTx"}) {
    SCOPED_TRACE(button);
    Click(button, 3.6);
    EXPECT_THAT(Texts("UITips"), Not(IsEmpty()));
    ExpectSettled();
  }
  EXPECT_THAT(Withdrawn(), IsEmpty());
  // A failed withdrawal must not use up the day's try, and fakeItem stays, whereas a successful
  // one takes it away.
  EXPECT_THAT(Texts("tier0"), Contains("今日剩余1次"));
  EXPECT_TRUE(Page().fakeItem->IsActive());
}

TEST_F(WithdrawPageTest, ListsThatHaveNotArrivedAreEmpty) {
  // Set before entering, so that the page is up long before the tiers and records arrive.
  Service("latency", "60");
  Enter(5'000);
  EXPECT_THAT(Texts("cashItemGrid"), IsEmpty());

  Click("UITXPage/ClickTxBtn");
  // With no tier to withdraw, the press must open no window over the page.
  EXPECT_EQ(Windows().back(), "UITXPage");
  Click("ClickTxRecordBtn");
  EXPECT_THAT(Texts("recordsView"), ElementsAre("提现记录", "还没有提现记录"));
}

TEST_F(WithdrawPageTest, AShorterTierListHidesRowsAndGivesUpTheChoice) {
  Enter(5'000);
  Click("tier4");
  // The chosen tier now lies beyond the end of the list. The 30 fen withdrawn below show that the
  // choice falls back to the first tier.
  page::KeptTiers().resize(2);
  Page().RefreshTex();
  Frames();
  EXPECT_THAT(Texts("cashItemGrid"), ElementsAre("0.30元", "今日剩余1次", "0.50元", "今日剩余1次"));

  Watch("UITXPage/ClickTxBtn");
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
  // After the withdrawal the full list is back, with the rows that were hidden.
  EXPECT_THAT(Texts("tier5"), Contains("10.00元"));
}

TEST_F(WithdrawPageTest, EveryRecordHasItsOwnRowAndCanBeScrolledTo) {
  Enter(0);
  Click("ClickTxRecordBtn");
  ShowRecords(12);
  EXPECT_EQ(Page().txRecordItemGrid->sizeDelta, Vec2(0, 500));
  // The twelfth record, 120 fen, lies below the visible part until the list is dragged up.
  EXPECT_THAT(Texts("txRecordItemGrid"), Not(Contains("+1.2元")));
  player::Drag(Vec2(540, 300), Vec2(540, 1500));
  Wait(1);
  EXPECT_THAT(Texts("txRecordItemGrid"), Contains("+1.2元"));

  // The state is no longer kPaid, and the row then reads as a failed payment.
  page::KeptRecords().back().state = "审核中";
  Page().RefreshTXRecord();
  EXPECT_THAT(Texts("txRecordItemGrid"), Contains("支付失败"));

  // Going from twelve records to one must leave none of the old rows showing.
  ShowRecords(1);
  EXPECT_THAT(Texts("recordsView"), ElementsAre("提现记录", "2026.3.1", "支付成功", "+0.1元"));
}

TEST_F(WithdrawPageTest, ThePlainLayoutOffersTheVideoAndThePacketChoices) {
  Enter(0);
  EXPECT_FALSE(Page().realRPObj->IsActive());
  EXPECT_THAT(Texts("rules"), ElementsAre(HasSubstr("规则说明")));

  Click("rpItemGrid/2");
  std::vector<int> frames;
  for (auto* frame : Find("rpItemGrid").GetAllBelow<UIFrameIndex>()) {
    frames.push_back(frame->index());
  }
  // The chosen packet, the last of three, shows frame 1 and the others frame 0.
  EXPECT_THAT(frames, ElementsAre(0, 0, 1));
}

TEST_F(WithdrawPageTest, TheRealCashLayoutHasNeither) {
  EnterWith(0);
  // The flag has to be set between entering the game and opening the page, which is why Enter(),
  // which does both, is not used.
  ICashHost::I().isHaveRealRp = true;
  Click("TxPage", 1.5);
  EXPECT_TRUE(Page().realRPObj->IsActive());
  EXPECT_FALSE(Page().fakeRPAdsBtn->IsActive());
  EXPECT_FALSE(Page().fakeItem->IsActive());
  ExpectSettled();
}

TEST_F(WithdrawPageTest, TheSuccessPopupCopiesTheContactAndShares) {
  EnterWith(0);
  Open("UITXSucces");
  Wait(0.5);
  // The popup was opened without a withdrawal, so the contact's grid is switched on by hand; a
  // frame passes before its button is tapped.
  Find("UITXSucces").Need<UITXSucces>().qqGrid->SetActive(true);
  Frames();
  Click("ClickCopyBtn");
  EXPECT_THAT(Device::Current().clipboard, HasSubstr("000123456"));
  EXPECT_THAT(Texts("UITips"), Contains("已复制到剪贴板"));

  Click("BtnShare");
  EXPECT_EQ(Windows().back(), "UIRBShare");
}

}  // namespace
