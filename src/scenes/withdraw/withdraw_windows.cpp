// The withdrawal window and the windows that it leads to.
#include <fmt/core.h>

#include "cash/withdraw/ui_f_withdraw_cash_root.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "cash/withdraw/ui_rb_withdraw_cash_record.h"
#include "cash/withdraw/ui_rb_withdraw_cash_succ_alert.h"
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"
#include "cash/withdraw/ui_withdraw_cash_root.h"
#include "cash/withdraw/ui_withdraw_cash_root_old.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/cash/cash_popup.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/windows.h"
#include "scenes/withdraw/withdraw_panels.h"
#include "scenes/withdraw/withdraw_parts.h"

using namespace theme;

namespace {

// Stacks the three panels and the rules in one scrolling list below the header, and stores in the
// window what it needs to reach later.
void BuildWithdrawal(UIRBWithdrawCash& window, Box screen) {
  PageBackdrop(screen);
  PageHeader(screen, "提现中心", "BtnClose").Calls(window, &UIRBWithdrawCash::BtnClose);
  RecordsButton(screen, "BtnRecord").Calls(window, &UIRBWithdrawCash::BtnRecord);

  const auto list = screen.List({kSheetWidth, 0}, 10).Stretched({0, kPageHeaderHeight, 0, 0});
  window.scrollView = list;
  const Box content = *list->content;
  // Leaves room after the last sheet, so that it can be scrolled clear of the banner at the bottom
  // of the screen.
  content.object().Need<LineLayout>().padding.bottom = kBannerHeight + 20;
  window.uIWithdrawCashRootOld = TierPanel(content);
  window.uIWithdrawCashRoot = LevelRatePanel(content);
  window.uIFWithdrawCashRoot = FalsePanel(content);
  // Each panel gets a way back to its window. These lines go through the fields set just above, so
  // they must follow them.
  window.uIWithdrawCashRootOld->window = window;
  window.uIWithdrawCashRoot->window = window;
  window.uIFWithdrawCashRoot->window = window;

  const Box rules = Sheet(content, "rules");
  window.txtGameIntro = rules.Paragraph("", 900, kBody.Sized(34)).Aligned(Align::kLeft);
  QQLine(rules);
}

void BuildRecords(UIRBWithdrawCashRecord& window, Box screen) {
  constexpr float kSide = 25;
  PageBackdrop(screen);
  PageHeader(screen, "提现记录", "btnClose");
  // The sheet keeps clear of the header above and of the banner below, with 12 to spare.
  const Box sheet =
      screen.Picture("ui/panel").Stretched({kSide, kPageHeaderHeight, kSide, kBannerHeight + 12});
  const Box content = sheet.Group("records").Stretched();
  window.goContent = content;
  // The note lies inside goContent, so it can be seen only while goContent is shown.
  window.goEmpty = NoRecords(content).At(0, 80);

  const Box view = content.Scroller({940, 0}).Stretched({40, 46, 40, 50});
  // This row is a pattern and not a record. Its item component is wired to its own labels, then
  // the row is hidden and given to the list as the template. A new field of the item has to be
  // wired here too.
  const RecordRow row = AddRecordRow(view, "uiRBWithdrawCashRecordItem", {930, 150});
  auto& item = row.row.Add<UIRBWithdrawCashRecordItem>();
  item.txtTime = row.date;
  item.txtState = row.state;
  item.txtMoney = row.amount;
  window.listView = view.Add<RecycledList>();
  window.listView->rowTemplate = row.row.Hidden();
  window.listView->spacing = 12;
}

void BuildTip(UIRBWithdrawCashTip& window, Dialog& dialog) {
  dialog.Title("提现提示", 900);
  dialog.Prize("ui/cash_pile");
  window.txtDesc = dialog.Paragraph("", 800, kBody.Sized(36));
  const auto video = dialog.VideoButton("btnAd", "直接领现金");
  Breathe(video);
  // The caption is handed over so that the window can replace the text given above.
  window.txtBtn = video.Caption();
  dialog.LinkButton("okBtn", "我知道了");
  dialog.CloseButton("btnClose");
}

void BuildSuccess(UIRBWithdrawCashSuccAlert& window, Dialog& dialog) {
  dialog.Title("提现成功");
  Twinkle(dialog.Prize("ui/success"), {520, 300});
  window.txtDesc = dialog.Label("", kMoney.Sized(66), {740, 96});
  dialog.Label("请留意微信的到账通知", kNote.Sized(34));

  // Starts hidden. The label, the number and the copy button are its children, so showing goQQRoot
  // brings up all three together.
  const Box qq = dialog.Picture("ui/inset", {700, 108}).Named("qq").Hidden();
  window.goQQRoot = qq;
  qq.Label("QQ群", kBody.Sized(34)).Left(84);
  window.txtQQ = qq.Label("", kBody, {340, 60}).Left(330);
  qq.TextButton("btnCopy", "复制", kBlueButton, {170, kSmallestTarget}).Right(100);

  const Box buttons = dialog.Row(24);
  window.goBtnShare = buttons.TextButton("shareBtn", "分享好友", kBlueButton, {320, 136});
  buttons.TextButton("gameBtn", "继续赚钱", kGreenButton, {380, 136});
  dialog.CloseButton("btnClose");
}

// The window goes unnamed because nothing is stored in it: all the text is settled while the
// dialog is built.
void BuildRateRule(UIWithdrawRateRule&, Dialog& dialog) {
  dialog.Title("提现规则");
  dialog.Label("用户等级越高，可提现的比例越大");
  // The badge number counts the steps from 1, apart from the level written on the badge. With
  // made-up steps {5, 10} and {8, 20}, the second line shows ui/badge_2 with an 8 on it, then
  // "等级达到8级" and "20%". Each step added to kRateSteps therefore needs a badge picture of the next
  // number.
  for (int badge = 1; const auto& [level, rate] : withdraw::kRateSteps) {
    const Box line = dialog.Picture("ui/card", {700, 136});
    line.Picture(fmt::format("ui/badge_{}", badge++))
        .Left(84, 4)
        .Label(std::to_string(level), kOnWater.Sized(30));
    line.Label(fmt::format("等级达到{}级", level), kBody, {300, 60})
        .Left(310, 4)
        .Aligned(Align::kLeft);
    line.Label(fmt::format("{}%", rate), kMoney.Sized(56), {190, 80})
        .Right(130, 4)
        .Aligned(Align::kRight);
  }
  dialog.TextButton("btnClose", "我知道了");
}

}  // namespace

// The builders are private to this file, so a window is available elsewhere only through its entry
// here. Builders that take a Box go through Screen, and those that take a Dialog through CashPopup
// or Popup.
std::vector<WindowTemplate> WithdrawWindows() {
  return {Screen(BuildWithdrawal), Screen(BuildRecords), CashPopup(BuildTip),
          CashPopup(BuildSuccess), Popup(BuildRateRule)};
}
