// The windows that speak of the money service itself: its logins, its videos and its test panel.
#include "cash/controllers/frb_server_ctrl.h"
#include "cash/login/login_alerts.h"
#include "cash/widgets/ui_ad_loading_tip.h"
#include "scenes/cash/cash_popup.h"
#include "scenes/theme/notices.h"
#include "scenes/windows.h"

using namespace theme;

namespace {

// Builds the two login alerts, the sign shown while a video is prepared, and the test panel. The
// alerts differ in title and button name alone, so both go through BuildLoginAlert and its shared
// base. The other two are built straight on the screen instead of in a dialog, so they bring
// whatever background they need themselves.
void BuildLoginAlert(LoginAlert& window, Dialog& dialog, std::string title, std::string button) {
  dialog.Title(std::move(title));
  dialog.Picture("ui/warning");
  window.txtInfo = dialog.Paragraph("账号已退出，请重新登录", 700, kHeading.Sized(42));
  dialog.Paragraph("游戏进度和余额都已保存", 700, kNote);
  dialog.TextButton(std::move(button), "重新登录");
  dialog.CloseButton("btnClose");
}

void BuildRelogin(UIReloginAlert& window, Dialog& dialog) {
  BuildLoginAlert(window, dialog, "登录过期", "btnBack");
}

void BuildLoginFail(UILoginFailAlert& window, Dialog& dialog) {
  BuildLoginAlert(window, dialog, "登录失效", "btnSure");
}

void BuildAdLoadingTip(UIAdLoadingTip&, Box screen) {
  // Added first, so that it lies under the sign.
  screen.Backdrop();
  WaitSign(screen.Group("content").At(0, 130), "红包准备中…");
}

void BuildTestPanel(TestFRB& window, Box screen) {
  const Box panel = screen.Picture("ui/panel", {940, 520}).Named("testPanel");
  window.testPanel = panel;
  // Nine buttons fill three rows: 3 × 270 + 2 × 16 is 842 across and 3 × 120 + 2 × 20 is 400 down,
  // inside 940 × 520. A tenth would open a fourth row, 540 high, and overflow the panel.
  const Box grid = panel.Grid(3, {270, 120}, {16, 20});
  // The first entry has to spell out std::pair, because the type of the list is deduced from it;
  // bare braces alone give nothing to deduce.
  for (const auto& [name, caption] : {std::pair{"btnWithdrawReward", "领取红包"},
                                      {"btnWithdrawList", "提现档位"},
                                      {"btnSignList", "打卡任务"},
                                      {"btnSignReward", "打卡奖励"},
                                      {"btnSign", "打卡"},
                                      {"btnCoin", "红包总数"},
                                      {"btnCent", "红包金额"},
                                      {"btnUserLv", "用户等级"},
                                      {"btnNew", "新人红包"}}) {
    grid.TextButton(name, caption, kBlueButton, {270, 120});
  }
  // This button belongs to the screen and not to the panel, so it stays in reach when testPanel is
  // hidden.
  screen.TextButton("btn", "红包测试", kOrangeButton, {300, 110})
      .At(0, 330)
      .Calls(window, &TestFRB::btn);
}

}  // namespace

std::vector<WindowTemplate> CashServiceWindows() {
  return {CashPopup(BuildRelogin), CashPopup(BuildLoginFail), Screen(BuildAdLoadingTip),
          Screen(BuildTestPanel)};
}
