// A video that answers long after it was asked for, when the player has moved on: it pays only
// the showing of the offer that asked, never another choice's or a later showing's.
#include <algorithm>
#include <optional>
#include <ranges>

#include "cash/economy_test.h"
#include "cash/legacy/windows/ui_get_money.h"
#include "cash/legacy/windows/ui_get_redpacket.h"
#include "cash/offers/red_bag_offers.h"
#include "cash/packets/stage_popups.h"
#include "cash/packets/ui_game_redpackge.h"
#include "cash/page/ui_ads_tips.h"
#include "cash/page/ui_tx_page.h"
#include "cash/stages/frb_data_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "cash/withdraw/ui_withdraw_cash_root_old.h"
#include "game/popups/ui_unlock.h"
#include "game/popups/video_offers.h"
#include "simulator/simulator.h"
#include "ui/windows/ui_manager.h"

using namespace testing;

namespace {

// Longer than the overlay waits, so that the player can touch the screen again.
constexpr const char* kSlowService = "35";
constexpr double kOverlayGivesUp = 31;
// The rest of the wait, the video, and its answer.
constexpr double kLateAnswer = 15;

class LateVideoTest : public GameTest {
 protected:
  // Asks for a video that the service answers only after the overlay has given up.
  void AskSlowly(const std::function<void()>& ask) {
    Service("latency", kSlowService);
    ask();
    Wait(kOverlayGivesUp);
    Service("latency", "0.05");
  }

  // In fen, since the given count of withdrawals in the service's ledger.
  static std::vector<int> WithdrawnSince(size_t count) {
    std::vector<int> amounts;
    for (const auto& made : simulator::ReadLedger().withdrawals | std::views::drop(count)) {
      amounts.push_back(made.fen);
    }
    return amounts;
  }
};

TEST_F(LateVideoTest, ARedPacketAfterTheCoinsPaysNothingAndLeavesTheNextUnlockOpen) {
  save.unLockLevel = 5;
  save.coins = 10000;
  save.levelNowList = {5, 5, 6, kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell};
  StartWithSave();
  Wait(0.4);
  Drag("cell0", "cell1");
  Wait(2.5);
  AskSlowly([&] { Tap("UIUnlock/ClickRPGetBtn"); });
  Click("UIUnlock/ClickGetBtn", 1);
  const double coins = Stored().coins;

  Drag("cell1", "cell2");
  Wait(2.5);
  EXPECT_THAT(Texts("UIUnlock"), Contains(HasSubstr("LV8")));
  Wait(8);
  EXPECT_EQ(Stored().fakeRPNum, 0);
  ASSERT_TRUE(IsOpen("UIUnlock"));
  Click("UIUnlock/ClickGetBtn");
  EXPECT_GT(Stored().coins, coins);
}

// The player has watched it to its end, so it counts towards the videos that the false red bag
// asks for, although the coins were taken meanwhile and it pays nothing.
TEST_F(LateVideoTest, AVideoThatPaysNothingStillCountsAsWatched) {
  Service("tof", "-1");
  StartWithSave();
  const EventCount paid(RBEvents::ADRBSucc);
  Get<UIFRBPassLv>().Open();
  Wait(1);
  const int watched = RBSDKWrapper::FRBDataManager::I().adNum_special();
  AskSlowly([this] { Tap("UIFRBPassLv/btnAd"); });
  Tap("UIFRBPassLv/btnClose");
  Wait(kLateAnswer);
  EXPECT_EQ(RBSDKWrapper::FRBDataManager::I().adNum_special(), watched + 1);
  EXPECT_EQ(paid.heard, 0);
}

// What the player does while the video is late.
enum class Meanwhile { kCloses, kReopens, kTakesTheOtherChoice };
constexpr const char* kMeanwhileNames[] = {"closes", "reopens", "takes the other choice"};

struct LateOffer {
  std::string window;
  std::function<void()> open, askVideo;
  // Either may be missing.
  std::function<void()> close, otherChoice;
  // What the offer's video has paid so far.
  std::function<double()> videoPaid;
  // What the video pays.
  double reward;
  // The service pays for the video itself, whatever became of the offer, and the game shows it.
  bool isPaidByService = false;
  // Offered only by the game's own stage economy.
  bool isFalseMode = false;
  // Its window acts on the answer only while it is open: a withdrawal is no reward.
  bool isHeardOnlyWhileOpen = false;
  // Opened by the game, never by the player: opened again while its video is owed, it keeps it.
  bool isOpenedByTheGame = false;
};

TEST_F(LateVideoTest, EveryVideoOfferPaysOnlyTheShowingThatAskedAndOnlyOnce) {
  save.coins = 1e6;
  const auto coins = [this] { return Stored().coins; };
  const auto tap = [this](std::string target) { return [this, target] { Tap(target); }; };
  // What the red-bag manager announced as paid, in this start of the game.
  std::optional<EventCount> paid, doubled;
  const auto announced = [&] { return double(paid->heard + doubled->heard); };
  int opened = 0;  // What the legacy packet told its opener.
  const auto openPacket = [&] {
    using DorvNative::RedPacket::UIGetRedpacket;
    Get<UIGetRedpacket>().Init([&](bool isPaid) { opened += isPaid; }, "现金红包", false);
  };
  const LateOffer offers[] = {
      {"UIUnlock", [] { Get<UIUnlock>().Init(10); }, tap("UIUnlock/ClickRPGetBtn"), nullptr,
       tap("UIUnlock/ClickGetBtn"), [this] { return double(Stored().fakeRPNum); }, 10000},
      {"UIAddCoin", [] { Get<UIAddCoin>().Init(550); }, tap("UIAddCoin/ClickGetBtn"),
       tap("UIAddCoin/ClickCloseBtn"), nullptr, coins, 550},
      {"UICoinFish", [] { Get<UICoinFish>().Init(600, nullptr); }, tap("UICoinFish/ClickGetBtn"),
       tap("UICoinFish/ClickCloseBtn"), nullptr, coins, 600},
      {"UIAuoMix", [] { Get<UIAuoMix>().Init(); }, tap("UIAuoMix/ClickAutoMixBtn"),
       tap("UIAuoMix/ClickCloseBtn"), nullptr, [this] { return -double(Stored().autoMixCount); },
       1},
      {"UITXPage", [] { Get<UITXPage>().Init(); }, [] { Get<UITXPage>().ClickAllTx(); },
       [] { Get<UITXPage>().Close(); }, nullptr, [this] { return double(CallCount("txAll")); }, 1},
      {"UIAdsTips",
       [] {
         Get<UIAdsTips>().Init(
             0.3f, {.curMoney = 30, .itemType = 1, .remainTimes = 1, .totalCount = 3000});
       },
       [] { Get<UIAdsTips>().ClickTXBtn(); }, tap("UIAdsTips/Close"), nullptr,
       [this] { return double(CallCount("wxtx")); }, 1},
      {"UIGameRedpackge", [] { Get<UIGameRedpackge>().Init(600); },
       tap("UIGameRedpackge/ClickDoubleGetCoinBtn"), nullptr,
       tap("UIGameRedpackge/ClickGetLessCoinBtn"), announced, 1},
      {"UIRBPassLvRedBag",
       [] { Get<UIRBPassLvRedBag>().Open(UIRBPassLvRedBag::E_RBPopUpType::OpenRB); },
       [] { Get<UIRBPassLvRedBag>().ClickOpen(); }, tap("UIRBPassLvRedBag/btnClose"), nullptr,
       announced, 1, true, false, false, true},
      {"UIFRBPassLv", [] { Get<UIFRBPassLv>().Open(); }, tap("UIFRBPassLv/btnAd"), nullptr,
       tap("UIFRBPassLv/btnClose"), announced, 1, false, true},
      {"UIRBWithdrawCash", [] { Get<UIRBWithdrawCash>().Open(); },
       [] { Get<UIRBWithdrawCash>().uIWithdrawCashRootOld->BtnWithdrawCash(); },
       [] { Get<UIRBWithdrawCash>().BtnClose(); }, nullptr,
       [this] { return double(CallCount("wxtx")); }, 1, false, false, true},
      {"UIGetRedpacket", openPacket,
       [] { Get<DorvNative::RedPacket::UIGetRedpacket>().OnClickOpenHB(); }, nullptr,
       [] { Get<DorvNative::RedPacket::UIGetRedpacket>().OnClickX(); },
       // The packet hears of the money once the player has taken it.
       [&] {
         if (IsOpen("UIGetMoney")) {
           Get<DorvNative::RedPacket::UIGetMoney>().OnClickBtn();
           Wait(3);
         }
         return double(opened);
       },
       1},
  };
  for (const LateOffer& offer : offers) {
    for (const Meanwhile meanwhile :
         {Meanwhile::kCloses, Meanwhile::kReopens, Meanwhile::kTakesTheOtherChoice}) {
      const auto leave = meanwhile == Meanwhile::kTakesTheOtherChoice     ? offer.otherChoice
                         : meanwhile == Meanwhile::kCloses || offer.close ? offer.close
                                                                          : offer.otherChoice;
      if (!leave) continue;
      SCOPED_TRACE(offer.window + ", the player " + kMeanwhileNames[static_cast<int>(meanwhile)]);
      Service("tof", offer.isFalseMode ? "-1" : "1");
      StartWithSave();
      paid.emplace(RBEvents::ADRBSucc);
      doubled.emplace(RBEvents::ADFRBSucc);
      Service("coins", "100000");
      offer.open();
      Wait(1);
      const double before = offer.videoPaid();
      AskSlowly(offer.askVideo);
      leave();
      Wait(1);
      if (meanwhile == Meanwhile::kReopens) {
        offer.open();
        Wait(1);
      }
      Wait(kLateAnswer);
      const bool isKept = meanwhile == Meanwhile::kReopens && offer.isOpenedByTheGame;
      const bool pays = (meanwhile == Meanwhile::kCloses && !offer.isHeardOnlyWhileOpen) ||
                        offer.isPaidByService || isKept;
      EXPECT_EQ(offer.videoPaid() - before, pays ? offer.reward : 0);
      EXPECT_EQ(IsOpen(offer.window), meanwhile == Meanwhile::kReopens && !isKept);
      Quit();
    }
  }
}

// The withdrawal window's late answer withdraws the row pressed, and only while the player has
// chosen no other since, even one left again. Before, it withdrew whichever row was chosen when it
// came, past the rule that the cheaper tier goes first.
TEST_F(LateVideoTest, AWithdrawalWindowsLateAnswerWithdrawsTheRowPressedWhileNoOtherWasChosen) {
  const struct {
    bool isFalseMode;
    std::vector<std::string> chosenMeanwhile;
    std::vector<int> withdrawn;
  } cases[] = {
      // A row withdrawn leaves no try for the next case, so those come last.
      {false, {"tier1"}, {}}, {false, {"tier1", "tier0"}, {}},
      {false, {}, {30}},      {true, {"item1"}, {}},
      {true, {}, {30}},
  };
  for (const auto& [isFalseMode, chosenMeanwhile, withdrawn] : cases) {
    const std::string panel = isFalseMode ? "UIFWithdrawCashRoot/" : "UIWithdrawCashRootOld/";
    SCOPED_TRACE(panel + testing::PrintToString(chosenMeanwhile));
    Service("tof", isFalseMode ? "-1" : "1");
    Service("coins", "100000");
    Service("redPackets", "100000");
    StartWithSave();
    // What the false mode's first item asks for.
    RBSDKWrapper::FRBDataManager::I().set_adNum_special(3);
    Tap("RBInfoRoot/btnWithdraw");
    Wait(1);
    const size_t before = simulator::ReadLedger().withdrawals.size();
    AskSlowly([&] { Tap(panel + (isFalseMode ? "btnWithdrawCash" : "TxBtn")); });
    for (const std::string& row : chosenMeanwhile) Tap(panel + "rows/" + row);
    Wait(kLateAnswer);
    EXPECT_EQ(WithdrawnSince(before), withdrawn);
    Quit();
  }
}

// A withdrawal is the act of the window that asked, so none is made once a relogin has built the
// game afresh, whichever window asked.
TEST_F(LateVideoTest, AWithdrawalAskedForBeforeAReloginIsNotMade) {
  const struct {
    std::string window;
    std::function<void()> open, ask;
  } windows[] = {
      {"the withdrawal window", [this] { Tap("RBInfoRoot/btnWithdraw"); },
       [this] { Tap("UIWithdrawCashRootOld/TxBtn"); }},
      {"the withdraw page", [this] { Tap("TxPage"); }, [this] { Tap("UITXPage/ClickTxBtn"); }},
      {"the balance tip",
       [] {
         Get<UIAdsTips>().Init(
             0.3f, {.curMoney = 30, .itemType = 1, .remainTimes = 1, .totalCount = 3000});
       },
       [] { Get<UIAdsTips>().ClickTXBtn(); }},
  };
  for (const auto& [window, open, ask] : windows) {
    SCOPED_TRACE(window);
    StoreInt("Signin", 1);
    Service("coins", "100000");
    StartWithSave();
    open();
    Wait(2);
    ForgetCalls();
    AskSlowly(ask);
    SendRelogin();
    Wait(1);
    Tap("UIReloginAlert/btnBack");
    Wait(1);
    Tap("toggle");
    Tap("OnSingin");
    Wait(kLateAnswer);
    EXPECT_EQ(CallCount("wxtx"), 0);
    Quit();
  }
}

// The two offers that a purchase opens again by itself, each opened again while the video asked
// in it is still owed its answer. In the false mode that answer is the offer's only payment, a red
// packet. Before, the purchase showed the offer afresh, and the answer paid nothing.
TEST_F(LateVideoTest, AnOfferThatAPurchaseOpensAgainKeepsTheVideoOwedToIt) {
  struct Case {
    std::string window;
    const char* ibu;
    // From the purchase that opens the offer to its video, and then away from it.
    std::function<void()> ask, leave;
  };
  const Case cases[] = {
      // It asks by itself, and goes.
      {"UIFRBIntelligentForecast", "true", [] {}, [] {}},
      {"UIRBPassLvRedBag", "false", [this] { Click("UIRBPassLvRedBag/openBtn", 0); },
       [this] { Click("UIRBPassLvRedBag/btnClose"); }},
  };
  save.coins = 100000;
  for (const Case& offer : cases) {
    SCOPED_TRACE(offer.window);
    Service("tof", "-1");
    Service("ibu", offer.ibu);
    // Every purchase opens an offer.
    Service("gameConfig", R"({"param1":"1","param2":"1","param3":"3","param4":"5"})");
    StartWithSave();
    Service("latency", kSlowService);
    Click("buy", 1.5);
    ASSERT_TRUE(IsOpen(offer.window));
    offer.ask();
    Wait(1);
    Service("latency", "0.05");
    Wait(kOverlayGivesUp);
    offer.leave();
    ForgetCalls();
    Click("buy", 1.5);
    ASSERT_TRUE(IsOpen(offer.window));
    Wait(kLateAnswer);
    EXPECT_EQ(CallCount("getRedPacketReward"), 1);
    EXPECT_TRUE(IsOpen("UIRBGainRedBag"));
    EXPECT_FALSE(IsOpen(offer.window));
    Quit();
  }
}

}  // namespace
