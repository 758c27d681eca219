#include "engine/draw/text.h"
#include "engine/platform/store.h"
#include "sdk/health/id_card_validation.h"
#include "sdk/health/tap_sdk_ctrl.h"
#include "sdk/health/ui_tap_tap_health_tip.h"
#include "sdk/sdk_test.h"

namespace {

class AntiAddictionTest : public SdkTest {
 protected:
  void StartKit() {
    TapSDKCtrl::I().Init();
    Wait(kAnswerTime);
    TakeCalls();
  }

  void Send(int code) {
    simulator::SendKitMessage(code);
    Wait(kAnswerTime);
  }

  UIManager& MakeRoot() {
    return MakeWindowRoot(WindowTemplate::For<UITapTapHealthTip>([](Object& object) {
      auto& notice = object.Add<UITapTapHealthTip>();
      notice.txtDesc = object.AddChild("message").Add<Text>();
      notice.txtBtn = object.AddChild("button").Add<Text>();
    }));
  }
};

TEST_F(AntiAddictionTest, StartsTheKitWithAnIdentifierThatLasts) {
  TapSDKCtrl::I().Init(Note("let in"));
  Wait(kAnswerTime);
  const std::string id = Store::Game().GetString("GUID_TAPTAP");
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_THAT(TakeCalls(),
              ElementsAre("init('', true, false, false, com.zelmora.AntiAddictionListener)",
                          "startup(false, '" + id + "')", "enterGame()"));
  EXPECT_THAT(heard, ElementsAre("let in"));

  // Another value, since the same seed would make the same identifier again.
  Store::Game().SetString("GUID_TAPTAP", "kept");
  RestartWithSimulator();
  TapSDKCtrl::I().Init();
  EXPECT_EQ(TakeCalls().back(), "startup(false, 'kept')");
}

TEST_F(AntiAddictionTest, EveryWayOutLogsOutOnceAndQuits) {
  const Action ways[] = {[] { simulator::SendKitMessage(1000); },
                         [] { simulator::SendKitMessage(1001); },
                         [] { simulator::SendKitMessage(9002); },
                         [] { simulator::SendKitError("broken"); }, [this] { app->RequestQuit(); }};
  for (const Action& leave : ways) {
    StartKit();
    Send(12345);
    EXPECT_FALSE(app->HasQuit());
    leave();
    Wait(kAnswerTime);
    EXPECT_TRUE(app->HasQuit());
    EXPECT_THAT(TakeCalls(), ElementsAre("leaveGame()", "logout()"));
    RestartWithSimulator();
  }
}

TEST_F(AntiAddictionTest, TheReminderClosesAndTheCurfewQuits) {
  UIManager& root = MakeRoot();
  StartKit();
  Send(1095);
  ASSERT_TRUE(root.IsWindowOpen<UITapTapHealthTip>());
  const Handle<UITapTapHealthTip> notice = root.GetWindow<UITapTapHealthTip>();
  EXPECT_EQ(notice->txtBtn->text, "确定");
  notice->BtnSure();
  Wait(1);
  EXPECT_FALSE(root.IsWindowOpen<UITapTapHealthTip>());
  EXPECT_FALSE(app->HasQuit());

  Send(1030);
  EXPECT_EQ(notice->txtBtn->text, "退出游戏");
  EXPECT_THAT(notice->txtDesc->text, testing::HasSubstr("健康保护时段"));
  notice->BtnSure();
  Frames();
  EXPECT_TRUE(app->HasQuit());
}

TEST_F(AntiAddictionTest, ANoticeWaitsForAWindowRoot) {
  StartKit();
  Send(1030);
  UIManager& root = MakeRoot();
  Frames();
  ASSERT_TRUE(root.IsWindowOpen<UITapTapHealthTip>());
  EXPECT_EQ(root.GetWindow<UITapTapHealthTip>()->txtBtn->text, "退出游戏");
}

TEST(IDCardValidationTest, ChecksLengthRegionDateAndCheckDigit) {
  const std::pair<const char*, bool> cases[] = {
      {"11010519491231002X", true},  {"11010519491231002x", true},
      {"110105194912310021", false},  // The wrong check digit.
      {"110105194902300020", false},  // 30 February.
      {"990105194912310023", false},  // No such region.
      {"1101051949123100X2", false}, {"11010519491231002", false},
      {"110105491231002", true},     {"110105491331002", false},
      {"11010549123100x", false},    {"", false},
  };
  for (const auto& [id, isPlausible] : cases)
    EXPECT_EQ(IDCardValidation::CheckIDCard(id), isPlausible) << id;

  EXPECT_TRUE(IDCardValidation::CheckRealName("张三"));
  EXPECT_FALSE(IDCardValidation::CheckRealName("张 三"));
}

}  // namespace
