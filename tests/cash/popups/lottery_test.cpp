// The turntable and the lists round it, from a saved record that holds chances.
#include "cash/lottery/extra_withdraw_lists.h"
#include "cash/lottery/trs_extra_btn.h"
#include "cash/lottery/ui_frb_turntable.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/popups/popup_test.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "engine/motion/animator.h"
#include "engine/platform/clock.h"
#include "scenes/cash/popup_lists.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The fixture's clock, in milliseconds since 1970 UTC.
constexpr std::int64_t kStart = 1'772'330'400'000, kMinute = 60'000;
// In seconds: a wait of this length covers a spin, however long it turns out.
constexpr double kLongestSpin = 8.5;

// The chances are written into the saved record before the game starts, so each test begins with
// chances whose ends it knows.
class LotteryTest : public PopupTest {
 protected:
  // Chance i ends 5 + i minutes after the start, so the last one in the list is the newest and
  // runs out last.
  void EnterWithChances(int count, int coinsTotal = 0) {
    RBSDKWrapper::FRBData record;
    record.coinsTotal = coinsTotal;
    for (int i = 0; i < count; ++i) record.extraWithdrawChanceList.push_back(EndOf(i));
    StoreStageRecord(json::Write(record));
    Enter();
  }

  static std::int64_t EndOf(int chance) { return kStart + (5 + chance) * kMinute; }

  // Gives the name of the first slot that is lit, or an empty string if none is; the name's
  // beginning tells the kind of prize.
  std::string LitSlot() {
    for (const Object& slot : Find("trsItemRoot").ChildView()) {
      if (slot.Need<Toggle>().IsOn()) return slot.name;
    }
    return "";
  }

  // A fresh parent for the lists that the tests build themselves rather than reach through a
  // window.
  theme::Box Panel() { return UIManager::Instance().object().AddChild("panel"); }
};

TEST_F(LotteryTest, WithoutChancesNeitherTheButtonNorTheWheelObliges) {
  Enter();
  EXPECT_THAT(Texts("lottery"), ElementsAre("再玩3关"));
  Click("trsExtraBtn");
  EXPECT_THAT(Toasts(), ElementsAre("任务未完成，继续闯关吧!"));
  Show("UIFRBTurntable");
  Click("btnClick");
  EXPECT_THAT(Toasts(), ElementsAre("抽奖次数不足，请多多游戏增加抽奖次数!"));
  Click("UIFRBTurntable/btnClose");
  ExpectBackOnTheMainScreen();
}

// Three chances become two at the first press, not when the wheel stops, and the one taken is the
// last in the list.
TEST_F(LotteryTest, ASpinLandsOnItsPrizeAndCostsTheNewestChance) {
  EnterWithChances(3);
  EXPECT_THAT(Texts("lottery"), ElementsAre("抽奖", "3"));
  Click("trsExtraBtn", kRevealTime);
  Click("btnClick");
  Click("btnClick", 4);
  EXPECT_TRUE(Reads("UIFRBTurntable", "(2次)")) << "a press during the spin costs nothing";
  EXPECT_FALSE(TryTap("UIFRBTurntable/btnClose"));
  EXPECT_FALSE(IsOpen("UIFRBExtraGainRB"));

  // The 4 seconds already waited count towards the longest spin.
  Wait(kLongestSpin - 4);
  EXPECT_THAT(LitSlot(), testing::StartsWith("coin"));
  // The packet is asked for by hand here, marked as the turntable's. The gain window then has to
  // read what the ledger holds in red packets.
  FRBManagerServer::I().rewardState = E_FRBServerState::Turntable;
  FRBManagerServer::I().GetRedPacketReward();
  Wait(kPopTime);
  EXPECT_TRUE(Reads("UIFRBExtraGainRB", YuanText(simulator::ReadLedger().redPackets.Fen())));
  Click("UIFRBExtraGainRB/btnContinue");
  Click("UIFRBTurntable/btnClose");
  Window<UIRBWithdrawCash>().Close();
  ExpectBackOnTheMainScreen();

  Kill();
  Enter();
  // After a restart the chance that ended last, EndOf(2), is still gone, so the spending was
  // saved.
  EXPECT_THAT(FRBDataManager::I().extraWithdrawChanceList(), ElementsAre(EndOf(0), EndOf(1)));
}

TEST_F(LotteryTest, NearALimitThePrizeIsAWithdrawalThatCountsDownTenMinutes) {
  // The 1,800,000 coins are 18,000 fen, or 180元, which is what turns the prize into a withdrawal
  // here.
  EnterWithChances(1, 1'800'000);
  Show("UIFRBTurntable");
  Click("btnClick", kLongestSpin);
  EXPECT_THAT(LitSlot(), testing::StartsWith("extraWithdraw"));
  // Read while the notice is open, to be compared with the stored withdrawal after it has closed.
  const std::vector<std::string> offered = Texts("UIFRBWithdrawNotice");
  Click("UIFRBWithdrawNotice/btnWithdraw");
  Click("UIFRBTurntable/btnClose");
  ExpectBackOnTheMainScreen();
  EXPECT_THAT(Texts("lottery"), ElementsAre("再玩3关")) << "the last chance is spent";

  ASSERT_EQ(FRBDataManager::I().extraWithdrawList().size(), 1u);
  const std::string amount =
      YuanText(FRBDataManager::I().extraWithdrawList().begin()->second / kCoinsPerFen);
  EXPECT_THAT(offered, testing::Contains(amount));
  UIFRBExtraWithdrawRoot& list = *theme::ExtraWithdrawalList(Panel());
  list.Refresh();
  // Five of the 600 seconds have gone by since the prize, so the row reads 09:55.
  EXPECT_THAT(Texts("withdrawals"), testing::IsSupersetOf({amount, std::string("09:55")}));
  Frames();
  // The balance does not cover the withdrawal, so the press gives a toast and the row stays.
  Click("btnExtraWithdraw");
  EXPECT_THAT(Toasts(), ElementsAre("余额不足，请多多赚钱"));

  // 595 seconds were left, so this wait takes the withdrawal just past its end; the list then
  // empties and hides itself.
  Wait(596);
  EXPECT_FALSE(list.object().IsActive());
  EXPECT_THAT(FRBDataManager::I().extraWithdrawList(), IsEmpty());
}

TEST_F(LotteryTest, ChanceRowsGoWhenTheyAreSpentOrRunOut) {
  EnterWithChances(1);
  // The game's clock has moved on since kStart, so these two ends are counted from now: half a
  // second and 65 seconds.
  FRBDataManager::I().AddExtraWithdrawChance(wallclock::UtcNow() + 500);
  FRBDataManager::I().AddExtraWithdrawChance(wallclock::UtcNow() + 65'000);
  UIFRBExtraWithdrawChanceRoot& list = *theme::ChanceList(Panel());
  list.Refresh();
  ASSERT_EQ(list.object().ChildCount(), 3);
  EXPECT_TRUE(Reads("chances", "01:05"));
  // The bar measures against ten minutes: 65 of 600 seconds.
  EXPECT_FLOAT_EQ(list.object().Child(2).Need<CountdownRow>().imgBar->fillAmount, 65 / 600.0f);

  // One second outlasts the chance of 500 ms, whose row goes without any press.
  Wait(1);
  EXPECT_EQ(list.object().ChildCount(), 2);
  EXPECT_THAT(Texts("lottery"), ElementsAre("抽奖", "2"));

  Click("btnExtraWithdrawChance");
  Click("btnClick", kLongestSpin);
  Click("UIFRBExtraGainRB/btnClose");
  Click("UIFRBTurntable/btnClose");
  ASSERT_EQ(list.object().ChildCount(), 1);
  // The spin took the 65-second chance, the one added last, and left the chance from the saved
  // record.
  EXPECT_EQ(list.object().Child(0).Need<CountdownRow>().timeEnd, EndOf(0));
}

TEST_F(LotteryTest, TheWayToTheNextChanceIsShown) {
  // A chance comes with every third level: after 4 levels, one of the next three is done, so 2
  // remain and the bar stands at 1/3.
  StoreStageRecord(R"({"gamePlayTimes":4})");
  Enter();
  UIFRBExtraWithdrawChanceNext& next = *theme::NextChanceRow(Panel());
  next.Refresh();
  EXPECT_TRUE(Reads("nextChance", "2"));
  EXPECT_NEAR(next.imgBar->fillAmount, 1 / 3.0f, 1e-5);

  auto& button = Find("lottery").Need<trsExtraBtn>();
  // The progress drives the button's animation, which has to come to rest near 0.3 rather than
  // play on.
  button.set_progress(0.3f);
  Wait(6);
  EXPECT_NEAR(button.mAor->NormalizedTime(), 0.3f, 0.02f);
}

}  // namespace
