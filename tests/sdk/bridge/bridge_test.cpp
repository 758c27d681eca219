/*
 * Checks the layer between the game and the Java SDK in both directions. Going out, a table pairs
 * each operation with the one Java call it must cause, and the same table is run again without a
 * Java side to show that nothing is called. Coming in, listener calls are held until a frame runs
 * and only then look up the callback in BvoHB's slots. Init ties the two together: it registers
 * the listeners, so it has to run before a test can answer through them.
 */
#include "engine/platform/device.h"
#include "sdk/bridge/bvo_hb.h"
#include "sdk/sdk_test.h"

using namespace BVO;

namespace {

// One row of the table below. The lambdas capture nothing, so they convert to plain function
// pointers and the table can be a compile-time constant.
struct Request {
  // Makes the call with fixed arguments and drops its result, as only the way to Java is under
  // test.
  void (*send)();
  // The call as TakeCalls writes it: strings in single quotes, a listener as its class name, and
  // the prefix "GA." for calls to the analytics class.
  const char* javaCall;
};

// Every operation but Init.
constexpr Request kRequests[] = {
    {[] { BvoHB::LoadAds(); }, "loadAds()"},
    {[] { BvoHB::RequestPermissions(); }, "requestPermissions()"},
    {[] { BvoHB::RequestCalendarPermission(); }, "requestCalendarPermission()"},
    {[] { BvoHB::WxLogin(); }, "login()"},
    {[] { BvoHB::GetUid(); }, "getUid()"},
    {[] { BvoHB::GetUserLevel(); }, "getUserLevel()"},
    {[] { BvoHB::IsNew(); }, "isNew()"},
    {[] { BvoHB::GetVDLevel(); }, "getVDLevel()"},
    {[] { BvoHB::GetTk(); }, "getTk()"},
    {[] { BvoHB::GetTokenGroup(); }, "getTokenGroup()"},
    {[] { BvoHB::ResetUserData(); }, "resetUserData()"},
    {[] { BvoHB::PlayVideoAd(1, 2); }, "playRewardedVideo(1, 2)"},
    {[] { BvoHB::PlayVideoAd(1); }, "playRewardedVideo(1)"},
    {[] { BvoHB::GetReward(1, 2, "a"); }, "getReward(1, 2, 'a')"},
    {[] { BvoHB::CompleteVideo(); }, "completeVideo()"},
    {[] { BvoHB::ShowFullScreenVideoAd(); }, "closeEvent()"},
    {[] { BvoHB::IsBeyondMax(); }, "isBeyondMax()"},
    {[] { BvoHB::GetFrozenTime(); }, "getFrozenTime()"},
    {[] { BvoHB::GetContinueNum(); }, "getContinueNum()"},
    {[] { BvoHB::GetDirectNum(); }, "getDirectNum()"},
    {[] { BvoHB::GetLastVideoAdEcpm(); }, "getLastVideoAdEcpm()"},
    {[] { BvoHB::GetCurSspType(); }, "getCurSspType()"},
    {[] { BvoHB::ShowBanner(); }, "loadBanner()"},
    {[] { BvoHB::CloseBanner(); }, "closeBanner()"},
    {[] { BvoHB::ShowHbNativeAd(1); }, "showHbNativeAd(1)"},
    {[] { BvoHB::CloseHbNativeAd(); }, "closeHbNativeAd()"},
    {[] { BvoHB::ShowLevelNativeAd(); }, "showLevelUpNativeAd()"},
    {[] { BvoHB::CloseLevelNativeAd(); }, "closeLevelUpNativeAd()"},
    {[] { BvoHB::ShowCardAd(1); }, "showCardAd(1)"},
    {[] { BvoRewardBridge::Instance().LoadSplash(); }, "loadSpalshAd()"},
    {[] { BvoHB::ShowSplash(); }, "showSplashAd()"},
    {[] { BvoHB::ChooseAdPlatform("a"); }, "chooseAdPlatform('a')"},
    {[] { BvoHB::GetTotal(); }, "getTotalMoney()"},
    {[] { BvoHB::IsHbAvailable(); }, "isHbAvailable()"},
    {[] { BvoHB::IsFreeAvailable(); }, "isFreeAvailable()"},
    {[] { BvoHB::GetHb(false); }, "getHb(false)"},
    {[] { BvoHB::HbClose(); }, "closeEvent()"},
    {[] { BvoHB::ShowNewRed(); }, "showNewRed()"},
    {[] { BvoHB::GetCoins(); }, "getCoins()"},
    {[] { BvoHB::GetAmount(); }, "getAmount()"},
    {[] { BvoHB::GetTaskReward(); }, "getTaskReward()"},
    {[] { BvoHB::NewTaskCompleted(1, 2); }, "newTaskCompleted(1, 2)"},
    {[] { BvoHB::GetBehaviorReward("a", 2); }, "getBehaviorReward('a', 2)"},
    {[] { BvoHB::ReceiveAllYesterdayCoins(); }, "receiveAllYesterdayCoins()"},
    {[] { BvoHB::GetYesterdayRewardCoins(); }, "getYesterdayRewardCoins()"},
    {[] { BvoHB::GetTomorrowCoins(); }, "getTomorrowCoins()"},
    {[] { BvoHB::GetTomorrowAmount(); }, "getTomorrowAmount()"},
    {[] { BvoHB::GetCoinsBalloon(); }, "getCoinsBalloon()"},
    {[] { BvoHB::GetAmountBalloon(); }, "getAmountBalloon()"},
    {[] { BvoHB::GetBoxNumber(); }, "getBoxNumber()"},
    {[] { BvoHB::GetRedPacketNumber(); }, "getRedPacketNumber()"},
    {[] { BvoHB::GetRedPacketAmount(); }, "getRedPacketAmount()"},
    {[] { BvoHB::GetNewUserRedPacket(); }, "getNewUserRedPacket()"},
    {[] { BvoHB::GetRedPacketReward(); }, "getRedPacketReward()"},
    {[] { BvoHB::GetRedPacketWithdrawalItems(); },
     "getRedPacketWithdrawalItems(com.yelt.listeners.WithdrawItemsListener4Kesti)"},
    {[] { BvoHB::WxTx(1, 2); }, "wxtx(1, 2, com.yelt.IWxtxCallBack)"},
    {[] { BvoHB::TxAll(); }, "txAll(com.yelt.IWxtxCallBack)"},
    {[] { BvoHB::TxRandom(); }, "txRandom(com.yelt.IWxtxCallBack)"},
    {[] { BvoHB::GetTxTaskState(); }, "getTaskState4Kesti(com.yelt.ITaskCallBack4Kesti)"},
    {[] { BvoHB::GetTxRecord(); }, "getTxRecord4Kesti(com.yelt.ITxRecordCallBack4Kesti)"},
    {[] { BvoHB::GetMinTxAmount(); }, "getMinTxAmount()"},
    {[] { BvoHB::GetFirstTxVideoCount(); }, "getFirstTxVideoCount()"},
    {[] { BvoHB::GetSignTask4Kesti(); }, "getSignTask4Kesti()"},
    {[] { BvoHB::DoSign(); }, "doSign(com.yelt.listeners.DoSignListener)"},
    {[] { BvoHB::GetSignReward(1); }, "getSignReward(1)"},
    {[] { BvoHB::GetApkInfo(); }, "getApkInfo4Kesti()"},
    {[] { BvoHB::GetDLApksInfo(); }, "getDLApksInfo4Kesti()"},
    {[] { BvoHB::OnDLApkClicked("a"); }, "onDLApkClicked('a')"},
    {[] { BvoHB::StartTargetApk(); }, "startTargetApk()"},
    {[] { BvoHB::GetInstallRewardState(); }, "getInstallRewardState()"},
    {[] { BvoHB::ShowDLDialog(); }, "showDLDialog()"},
    {[] { BvoHB::Tof(); }, "tof()"},
    {[] { BvoHB::HbModel(); }, "hbModel()"},
    {[] { BvoHB::IsIBU(); }, "getIBU()"},
    {[] { BvoHB::IsFake(); }, "isFake()"},
    {[] { BvoHB::IsLow(); }, "isLow()"},
    {[] { BvoHB::GetYsdkSwitch(); }, "getYsdkSwitch()"},
    {[] { BvoHB::GetQQ(); }, "getQQ()"},
    {[] { BvoHB::GetChannel(); }, "getChannel()"},
    {[] { BvoHB::GetGameConfig(); }, "getGameConfig()"},
    {[] { BvoHB::GetRewardConfig(); }, "getRewardConfig()"},
    {[] { BvoHB::GotoCoinsMarket(); }, "gotoCoinsMarket()"},
    {[] { BvoHB::GotoCashPage(); }, "gotoCashPage()"},
    {[] { BvoHB::Is1000Available(); }, "is1000Available()"},
    {[] { BvoHB::Show1000Entrance(); }, "show1000Entrance()"},
    {[] { BvoHB::QueryQuestions(1); }, "queryQuestions(1)"},
    {[] { BvoHB::GetRanking(1); }, "getRanking(1)"},
    {[] { BvoHB::GetIP(); }, "getIP()"},
    {[] { BvoHB::GetBrand(); }, "getBrand()"},
    {[] { BvoHB::GetDeviceID(); }, "getDeviceID()"},
    {[] { BvoHB::UnZipFile("a", "b"); }, "unZipFile('a', 'b')"},
    {[] { BvoHB::GetGameData(); }, "getGameData()"},
    {[] { BvoHB::PushGameData("a", "b"); }, "pushGameData('a', 'b')"},
    {[] { BvoHB::Share("a", 2); }, "share('a', 2)"},
    {[] { BvoHB::GetZxingStr(1); }, "getZxingImage(1)"},
    {[] { BvoHB::FunReprt("a", "b"); }, "funReprt('a', 'b')"},
    {[] { BvoHB::OnTargetClicked("a"); }, "onTargetClicked('a')"},
    {[] { BvoHB::LevelStart("a"); }, "GA.levelStart('a')"},
    {[] { BvoHB::LevelFail("a"); }, "GA.levelFail('a')"},
    {[] { BvoHB::LevelComplete("a"); }, "GA.levelComplete('a')"},
    {[] { BvoHB::CustomerEvent("a"); }, "GA.customerEvent('a')"},
    {[] { BvoHB::CustomerEvent("a", 2); }, "GA.customerEvent('a', 2)"},
    {[] { BvoHB::CustomerEvent("a", "b"); }, "GA.customerEvent('a', 'b')"},
    {[] { BvoRewardBridge::Instance().setPlayerLevel(1); }, "GA.setPlayerLevel(1)"},
};
// Stops the build when a row is added or lost without this number being changed as well, so an
// operation can't quietly drop out of both tests that use the table.
static_assert(std::size(kRequests) == 104);

using BridgeTest = SdkTest;

// The simulator refuses a call whose name, arguments or result do not fit.
TEST_F(BridgeTest, EachOperationReachesItsJavaMethod) {
  for (const auto& [send, javaCall] : kRequests) {
    // A refused call shows itself as an exception. It is caught for each row, so one bad row is
    // reported with its Java call and the rest are still tried.
    EXPECT_NO_THROW(send()) << javaCall;
    // Exactly one call is allowed for each row. Taking the calls also empties the list, so an
    // extra call can't be blamed on the next row.
    EXPECT_THAT(TakeCalls(), ElementsAre(javaCall));
  }
}

TEST_F(BridgeTest, StartingRegistersTheListenersAndHappensOnce) {
  Ads().Init(true);
  // The second start must add nothing, or every line of the list below would appear twice.
  Ads().Init(true);
  // The whole list is compared, so order counts too. All ten listeners are registered before
  // initAds, and nothing that the adverts answer after starting can come too early to be heard.
  EXPECT_EQ(TakeCalls(),
            (Texts{
                "setMoneyChangedListener(com.yelt.IMoneyChangedListener)",
                "setVideoListener(com.yelt.IVideoAdListener)",
                "setLoginCallback(com.yelt.ILoginCallBack)",
                "setCoinsChangeListener(com.yelt.ICoinsChangeListener)",
                "setQuestionsListener(com.yelt.QuestionsCallbackListener)",
                "setRedPacketChangeListener(com.yelt.listeners.IRedPacketChangeListener)",
                "setUserUpgradeListener(com.yelt.listeners.UserUpgradeListener)",
                "setSignTask4KestiListner(com.yelt.listeners.SignTasksListener4Kesti)",
                "setRankingListener(com.yelt.listeners.IOneStrParamListener)",
                "setNoParamCallback(com.yelt.listeners.NoParamCallback)",
                "initAds()",
            }));
}

TEST_F(BridgeTest, WithoutAJavaSideNothingIsCalledAndQueriesHaveDefaults) {
  // Set before Init, so that starting too has to manage without Java and registers nothing.
  Device::Current().platform = 0;
  Ads().Init(true);
  // Runs every row, those that return a value included. None may fail for want of a Java object,
  // and the empty list below shows that none got through.
  for (const Request& request : kRequests) request.send();
  EXPECT_THAT(TakeCalls(), IsEmpty());

  // With nobody to ask, each query falls back to a fixed value of its own: true for these three, 1
  // for Tof and 3 for the video count. The callers get a usable answer instead of an error.
  EXPECT_TRUE(Ads().IsIBU() && Ads().IsFreeAvailable() && Ads().IsNewTaskCompleted(1, 1));
  EXPECT_EQ(Ads().Tof(), 1);
  EXPECT_EQ(Ads().GetFirstTxVideoCount(), 3);
  // These return an optional. Without Java it is empty, so a caller has to test it before reading
  // the value.
  EXPECT_FALSE(Ads().GetRewardConfig() || Ads().GetDLApkInfo() || Ads().GetApkInfo());
}

TEST_F(BridgeTest, ASlotIsReadWhenItsAnswerRunsAndMayBeEmpty) {
  // Registers the listeners that ListenerOf looks up below.
  Ads().Init(true);
  // Sends one answer to each of four listeners. It is used twice, first with no slot filled and
  // then with the slots filled after sending.
  const auto answerAll = [this] {
    ListenerOf("IOneStrParamListener").Call("onCallback", "ranking");
    ListenerOf("IVideoAdListener").Call("onClose", "3");
    ListenerOf("QuestionsCallbackListener").Call("onCallback", 2, "questions");
    ListenerOf("NoParamCallback").Call("onCallback", 7);
  };
  // No slot has been filled yet. The frame that delivers these answers must skip the empty slots,
  // since calling an empty std::function would throw.
  answerAll();
  Frames();

  // Sent while the slots are still empty, yet heard in the end. This tells a slot read at delivery
  // from one copied when the answer arrives: a copy taken now would be empty and the last check
  // would find no notes.
  answerAll();
  // Must be a reference, since callbacks put into a copy would never be reached by the answers.
  AnswerSlots& slots = BvoHB::Slots();
  slots.RankingCallback = [&](std::string text) { heard.push_back(text); };
  slots.VideoCloseCallback = [&](std::string text) { heard.push_back("closed " + text); };
  slots.OnQuestionsCallback = [&](int page, std::string text) {
    heard.push_back(text + std::to_string(page));
  };
  slots.OnNoParamCallback = [&](int type) { heard.push_back(std::to_string(type)); };
  // Filling a slot runs nothing by itself; the waiting answers are delivered only by the next
  // frame.
  EXPECT_THAT(heard, IsEmpty());
  Frames();
  // The answers keep the order in which they were sent. The notes also show that the arguments
  // arrive whole: page 2 and its text become "questions2", and the type 7 becomes "7".
  EXPECT_THAT(heard, ElementsAre("ranking", "closed 3", "questions2", "7"));
}

}  // namespace
