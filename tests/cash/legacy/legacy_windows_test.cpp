/*
 * Plays through the legacy red packet windows by tapping and waiting, and checks the texts on
 * screen, the answers to the callbacks and the stored record. The fixture enters the game in its
 * constructor, so a test begins on a running game, opens a window through the manager and waits
 * until it can be tapped. Callbacks and bus events are written to the one list `heard` in the
 * order in which they arrive, and TakeHeard empties it. An ElementsAre on it therefore proves the
 * order, and also that nothing else was raised since the last look.
 */
#include <fmt/core.h>

#include "cash/legacy/legacy_test.h"
#include "cash/legacy/windows/ui_get_money.h"
#include "cash/legacy/windows/ui_quest_board.h"
#include "cash/legacy/windows/ui_withdraw.h"
#include "engine/core/resources.h"
#include "engine/draw/image.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "ui/behaviours/bhv_sine.h"
#include "ui/index/ui_frame_index.h"
#include "ui/windows/ui_manager.h"

namespace DorvNative::RedPacket {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class LegacyWindowsTest : public LegacyTest {
 protected:
  LegacyWindowsTest() { Enter(); }

  // Matches when some entry holds the text anywhere within it, so a test names just the part of a
  // call that it cares about.
  static auto Called(const char* text) { return Contains(HasSubstr(text)); }

  void OfferPacket(bool isFree) {
    // The outcome is noted as a word in the same list as the bus events, so its place among them
    // can be checked.
    Manager().ShowRedpacket([this](bool isPaid) { heard.push_back(isPaid ? "paid" : "unpaid"); },
                            "过关红包", isFree);
    Wait(kPopTime);
  }

  // From the moment that the money window opens until it is gone.
  void TakeMoney() {
    Wait(2.2);
    // The card advert is closed before the button is clicked. The 2.5 seconds afterwards let the
    // balance roll and the window close, which is when a packet's callback is heard.
    Tap("Adverts/card/closeCard");
    Click("UIGetMoney/OnClickBtn", 2.5);
  }
};

TEST_F(LegacyWindowsTest, APacketPaysForFreeOrForAVideo) {
  int opened = 0;
  for (const bool isFree : {true, false}) {
    // Read anew in each round, as the total keeps the first packet's money and the difference must
    // be that of one packet.
    const float before = Sdk().GetTotal();
    OfferPacket(isFree);
    EXPECT_TRUE(Manager().IsRedpacketShow);
    EXPECT_THAT(Texts("UIGetRedpacket"), Contains("过关红包"));

    // A free packet opens straight away, while the other has to play a video first.
    Click("UIGetRedpacket/OnClickOpenHB", isFree ? kPopTime : kVideoTime);
    EXPECT_FALSE(IsOpen("UIGetRedpacket") || Manager().IsRedpacketShow);
    const float total = Sdk().GetTotal();
    EXPECT_THAT(Texts("UIGetMoney"), IsSupersetOf({fmt::format("{:.2f}元", total - before),
                                                   fmt::format("当前金额: {:.2f}元", total)}));
    // Opening the packet does not answer the caller yet: "paid" comes after the money window has
    // been collected.
    EXPECT_THAT(TakeHeard(), ElementsAre());

    TakeMoney();
    EXPECT_FALSE(IsOpen("UIGetMoney"));
    EXPECT_THAT(TakeHeard(), ElementsAre("paid"));
    EXPECT_THAT(Calls(), Called("openhb"));
    EXPECT_FLOAT_EQ(Stored().money, total);
    EXPECT_EQ(Stored().todayOpenRedpacket, ++opened);
  }
}

TEST_F(LegacyWindowsTest, APacketCanBeGivenUpOnlyAfterAWaitAndAboveTwentyYuan) {
  Hear("ClickCloseHb");
  Hear("GiveUpRedpacket");
  // 10000 units make one yuan, so 200000 is exactly 20.00 yuan, which is not enough, and the
  // 200100 below is 20.01 yuan, which is.
  Service("redPackets", "200000");
  OfferPacket(false);
  // Longer than the wait that suffices for the richer player below, so here it is the balance that
  // keeps the button away.
  Wait(4);
  EXPECT_FALSE(TryTap("OnClickX"));

  Service("redPackets", "200100");
  OfferPacket(false);
  // The button is still missing after two seconds and takes a tap after three.
  Wait(2);
  EXPECT_FALSE(TryTap("OnClickX"));
  Wait(1);
  Click("OnClickX");
  EXPECT_FALSE(IsOpen("UIGetRedpacket"));
  EXPECT_THAT(TakeHeard(), ElementsAre("ClickCloseHb", "GiveUpRedpacket", "unpaid"));
  EXPECT_THAT(Calls(), Called("closehb"));
  EXPECT_EQ(Data().redpacketCount, 1);
}

TEST_F(LegacyWindowsTest, AFailedVideoEarnsNothing) {
  // The setting stays for the whole test, so the packet, the daily sign and the quest all meet a
  // failing video.
  Service("video", "error");
  OfferPacket(false);
  Click("OnClickOpenHB", 1);
  EXPECT_FALSE(IsOpen("UIGetRedpacket"));
  EXPECT_THAT(TakeHeard(), ElementsAre("unpaid"));
  // A failed video answers "unpaid" just as giving up does, but it is not reported as a packet
  // that was closed.
  EXPECT_THAT(Calls(), Not(Called("closehb")));

  Manager().ShowDailyBoard();
  Wait(kPopTime);
  Click("UIDailyBoard/sign", 1);
  Click("UIDailyBoard/close");
  EXPECT_FALSE(Data().hasDailySigned);

  // Five levels reach the first target of quest1, so the claim is on offer and its step stays at 0
  // only because of the video.
  Data().todayPassLevel = 5;
  Manager().ShowQuestBoard();
  Wait(kPopTime);
  Click("quest1/Button", 1);
  EXPECT_EQ(Data().questStep[kPassLevelsQuest], 0);
}

TEST_F(LegacyWindowsTest, WithoutItsWindowsAPacketIsUnpaidAndMoneyOnlyWarns) {
  // With no templates there is no window to open. The packet's caller must still get its answer,
  // while the money window leaves a warning in the log.
  UIManager::Instance().mTemplateList.clear();
  OfferPacket(true);
  EXPECT_THAT(TakeHeard(), ElementsAre("unpaid"));
  Manager().ShowMoneyGet(nullptr, nullptr, false);
  Wait(kPopTime);
  EXPECT_THAT(TakeLog(), Contains("需要配置 UIGetMoney 窗口显示获得红包数量"));
}

TEST_F(LegacyWindowsTest, TheMoneyWindowCollectsOnceAndRollsTheBalance) {
  Hear("OnWindowClose");
  Service("redPackets", "1200000");
  UIManager::Instance().OpenWindow<UIGetMoney>()->Init(
      1.5f, 120, [this] { heard.push_back("end"); }, false);
  Wait(0.8);
  EXPECT_THAT(Texts("UIGetMoney"), Contains("还差0.01元可提现"));
  EXPECT_FALSE(TryTap("OnClickBtn"));

  Wait(0.4);
  // The second tap falls into the collecting that the first has begun: "end" is heard once below.
  Tap("OnClickBtn");
  Tap("OnClickBtn");
  // The roll starts at the balance without the reward, 120 - 1.5 = 118.50, and ends at the full
  // 120.00.
  EXPECT_THAT(Texts("TxView"), ElementsAre("118.50元"));
  Wait(1.8);
  EXPECT_THAT(Texts("TxView"), ElementsAre("120.00元"));
  Wait(1);
  // The window's callback runs before its closing is announced.
  EXPECT_THAT(TakeHeard(), ElementsAre("end", "OnWindowClose"));
}

TEST_F(LegacyWindowsTest, AVideoSignsTheDay) {
  // The rows count from zero: with two days signed, today's is day2, and day3 must stay unmarked.
  Data().dailyDay = 2;
  Manager().ShowDailyBoard();
  Wait(kPopTime);
  EXPECT_THAT(Texts("UIDailyBoard"),
              IsSupersetOf({"第一天", "第七天", "点击签到", "当前已累计签到2天"}));
  Click("UIDailyBoard/sign", kVideoTime);
  TakeMoney();

  // The inner quotes matter, since "qiandao" is also the end of "meiriqiandao" and one call could
  // otherwise satisfy both matchers.
  EXPECT_THAT(Calls(), AllOf(Called("\"meiriqiandao\""), Called("\"qiandao\"")));
  EXPECT_THAT(Texts("UIDailyBoard"), IsSupersetOf({"已签到", "当前已累计签到3天"}));
  EXPECT_TRUE(Find("day2").Find("Sign")->IsActive());
  EXPECT_FALSE(Find("day3").Find("Sign")->IsActive());
  EXPECT_FALSE(Find("UIDailyBoard/sign").Need<Button>().interactable);
  EXPECT_FALSE(Find("UIDailyBoard/sign").Need<BhvSine>().IsEnabled());
}

TEST_F(LegacyWindowsTest, AReachedQuestIsClaimedWithAVideoUntilItIsComplete) {
  // A signed day meets the single target of the sign quest, which makes quest3 ready to be
  // claimed.
  Data().hasDailySigned = true;
  Manager().ShowQuestBoard();
  Find("UIQuestBoard").Need<UIQuestBoard>().TestIII();
  Wait(kPopTime);
  EXPECT_THAT(Texts("quest0"), ElementsAre("累计在线5分钟", "奖励:现金红包", "1/5", "去完成"));
  // One minute of five fills 1/5 = 0.2 of the bar.
  EXPECT_FLOAT_EQ(Find("quest0/BarProgress").Need<Image>().fillAmount, 0.2f);
  EXPECT_THAT(Texts("UIQuestBoard"), Not(Contains(HasSubstr("购买道具"))));

  // Held by reference, so `look` reads the same button before and after the claim.
  const Object& button = Find("quest3/Button");
  const auto look = [&] {
    return std::tuple(Texts("quest3/Button").at(0), button.Need<UIFrameIndex>().index(),
                      button.Need<BhvSine>().IsEnabled());
  };
  EXPECT_EQ(look(), std::tuple("领取", 1, true));
  Click("quest3/Button", kVideoTime);
  TakeMoney();
  EXPECT_EQ(look(), std::tuple("已完成", 0, false));
  EXPECT_EQ(Stored().questStep[kSignQuest], 1);
  EXPECT_THAT(Calls(), AllOf(Called("renwu"), Called("lingqu")));

  // A completed quest ignores the click: the board stays open and no further claim is reported.
  Click("quest3/Button");
  EXPECT_TRUE(IsOpen("UIQuestBoard"));
  EXPECT_THAT(Calls(), Not(Called("lingqu")));
}

TEST_F(LegacyWindowsTest, AnUnreachedQuestClosesTheBoardAndLeadsToItsWindow) {
  const Lines before = Windows();
  // An empty name stands for a quest that leads nowhere, so that the click just closes the board.
  const std::pair<std::string, std::string> cases[] = {
      {"quest0", ""}, {"quest3", "UIDailyBoard"}, {"quest4", "UIWithdraw"}};
  for (const auto& [row, window] : cases) {
    Manager().ShowQuestBoard();
    Wait(kPopTime);
    Click(row + "/Button");
    if (!window.empty()) Click(window + "/close");
    EXPECT_EQ(Windows(), before) << row;
  }
}

TEST_F(LegacyWindowsTest, TheWithdrawPageAnswersEachButton) {
  Hear("OnWindowClose");
  HearText("OnShowRPTips");
  // Less than the 200 yuan chosen below, so the withdrawal fails for want of balance once the
  // agreement is ticked.
  Data().money = 12.5f;
  Manager().ShowWithdraw([this] { heard.push_back("closed"); });
  Wait(kPopTime);
  EXPECT_THAT(Texts("UIWithdraw"),
              IsSupersetOf(Lines{"12.50", "ID:" + Sdk().GetUid(), "100元", "500元"}));
  EXPECT_THAT(Texts("UIWithdraw"), Contains("推荐").Times(1));

  Tap("UIWithdraw/amount200");
  EXPECT_EQ(Find("amounts").Need<UIMoneySelectionTab>().selectionIndex, 1);
  // Frame 1 marks the chosen amount and frame 0 one that is not chosen.
  EXPECT_EQ(Find("amount200").Need<UIFrameIndex>().index(), 1);
  EXPECT_EQ(Find("amount100").Need<UIFrameIndex>().index(), 0);

  Tap("UIWithdraw/agreement");
  EXPECT_EQ(Device::Current().openedAddress, resources::FileAddress(URLConfig::I().userAgreement));
  Tap("UIWithdraw/privacy");
  EXPECT_EQ(Device::Current().openedAddress, resources::FileAddress(URLConfig::I().userPrivacy));

  // The order is the point: the first "withdraw" comes before the agreement is ticked and the
  // second after it, so the same button gives two different answers.
  for (const char* button : {"record", "withdraw", "toggle", "withdraw", "close"}) {
    Click(fmt::format("UIWithdraw/{}", button));
  }
  EXPECT_THAT(TakeHeard(), ElementsAre("暂无提现记录", "请阅读并同意用户协议，才能提现",
                                       "账户余额不足，提现失败", "OnWindowClose", "closed"));
}

}  // namespace
}  // namespace DorvNative::RedPacket
