/*
 * Takes a player through the item list of the withdrawal window, from the texts of each item and
 * its refusals to a paid item. Enter sets both balances and opens the window, and Withdrawn gives
 * the paid amounts in fen.
 */
#include "cash/stages/frb_data_manager.h"
#include "cash/withdraw/ui_f_withdraw_cash_root.h"
#include "cash/withdraw/withdraw_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr const char* kPanel = "UIFWithdrawCashRoot";
constexpr const char* kWithdraw = "UIFWithdrawCashRoot/btnWithdrawCash";

using ItemWithdrawal = WithdrawTest;

TEST_F(ItemWithdrawal, EachItemSaysWhatItLacks) {
  // 60,000 is 6 yuan: enough for the items of 3 and 5 yuan, so level and order refuse those, but
  // not for the one of 10.
  Enter(0, 60'000);
  EXPECT_THAT(Texts(kPanel), IsSupersetOf({"3元提现说明:", "玩家等级达到5级", "90.00%"}));
  Click(kWithdraw, 0.3);
  EXPECT_THAT(Toasts(), Contains("您的玩家等级达到5级才能提现\n点击下方按钮获取更多红包吧~"));

  Tap("rows/item1");
  EXPECT_THAT(Texts(kPanel), IsSupersetOf({"5元提现说明:", "1/2", "80.00%"}));
  EXPECT_THAT(Texts(kPanel), Not(Contains(HasSubstr("玩家等级"))));
  Click(kWithdraw, 0.3);
  EXPECT_THAT(Toasts(), Contains("请先提现上一档次额度!"));

  Tap("rows/item2");
  EXPECT_THAT(Texts(kPanel), Contains("余额达到10元即可提现"));
  EXPECT_THAT(Texts(kPanel), Not(Contains("80.00%")));
  ExpectSettled();

  // An empty list leaves nothing selected to withdraw, and the long wait would let a wrongly
  // started video finish.
  Find(kPanel).Need<UIFWithdrawCashRoot>().RefreshList({});
  Click(kWithdraw, kVideoAndAnswers);
  EXPECT_THAT(Texts("UIFWithdrawCashRoot/rows"), IsEmpty());
  EXPECT_THAT(Withdrawn(), IsEmpty());
  Tap("btnExtraWithdrawNext");
  EXPECT_FALSE(IsOpen("UIRBWithdrawCash"));
}

TEST_F(ItemWithdrawal, TheFalseModePaysItsFirstItemAfterThreeVideos) {
  Service("tof", "-1");
  // 2,900 is 0.29 yuan, one fen short of the first item.
  Enter(0, 2900);
  EXPECT_THAT(Texts("UIRBWithdrawCash"), Not(Contains("现金余额")));
  EXPECT_THAT(Texts(kPanel), Contains("0.30元"));
  EXPECT_THAT(Texts(kPanel), Not(Contains(HasSubstr("提现说明"))));

  Click(kWithdraw);
  EXPECT_THAT(Texts("UIRBWithdrawCashTip"), Contains(HasSubstr("您的账户余额不足0.30元")));
  Click("UIRBWithdrawCashTip/okBtn");

  // This video covers the missing fen and also counts as the first of the three.
  Click("UIFWithdrawCashRoot/adBtn", kVideoAndAnswers);
  Click("UIRBGainRedBag/btnGain", 4);
  ExpectSettled();
  Click(kWithdraw, 0.3);
  EXPECT_THAT(Toasts(), Contains("再观看2次红包广告即可提现"));

  // Sets the count directly in place of watching the other two videos.
  FRBDataManager::I().set_adNum_special(3);
  Click(kWithdraw, kVideoAndAnswers);
  EXPECT_THAT(Texts("UIRBWithdrawCashSuccAlert"), Contains("提现0.30元成功!"));
  Click("UIRBWithdrawCashSuccAlert/gameBtn");
  EXPECT_THAT(Withdrawn(), ElementsAre(30));
  // The paid item leaves the list and the next one moves up.
  EXPECT_EQ(Texts("UIFWithdrawCashRoot/rows").front(), "0.50元");
  ExpectSettled();
}

}  // namespace
