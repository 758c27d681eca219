// Sharing, the savings pot, the new level, and two requests of the service.
#include "cash/popups/small_popups.h"

#include "cash/common/ui_alert_open.h"
#include "cash/offers/savings_pot.h"
#include "cash/popups/ui_user_lv_up.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/cash/festive.h"
#include "scenes/cash/popup_lists.h"

using namespace theme;

namespace {

// Builds the popups for sharing, the savings pot, the calendar request, the device warning and a
// new level. The first four are handed out as templates through SmallPopupWindows. The level
// window goes another way: LevelUpPopup builds it at once inside a given parent and returns it to
// the caller.
void AddShareButton(const Box& row, std::string name, std::string_view icon, std::string caption,
                    ButtonStyle style) {
  // The button's own caption stays empty, because it would sit in the middle, where the icon goes.
  // The words are added as a label lower down, in the caption style of the same button.
  const Box button = row.TextButton(std::move(name), "", style, {340, 240});
  button.Picture(icon, {116, 116}).Top(84);
  button.Label(std::move(caption), style.caption.Sized(44)).Bottom(62);
}

void BuildShare(UIRBShare&, Dialog& dialog) {
  dialog.Title("分享好运");
  dialog.Prize("icon/app", {240, 240});
  dialog.Label("叫上朋友，一起养鱼领红包", kHeading);
  const Box choices = dialog.Row(32);
  AddShareButton(choices, "btnWx", "ui/chat", "微信好友", kGreenButton);
  AddShareButton(choices, "btnShare", "icon/share", "朋友圈", kBlueButton);
  dialog.CloseButton("btnClose");
}

void BuildSavingPot(UIRBSavingPot& window, Dialog& dialog) {
  dialog.Title("存钱罐");
  dialog.Prize("icon/savings", {300, 300});
  window.txtMoney = NumberBetween(dialog, "已存入", "提现券", kHeading, kMoney);
  dialog.Label("每看一个红包视频，都会为明天存下一份", kNote.Sized(34));
  dialog.TextButton("btnNextDay", "明天再来");
  dialog.CloseButton("btnClose");
}

void BuildCalendarRequest(UICalendarRequest&, Dialog& dialog) {
  dialog.Title("打卡提醒");
  dialog.Prize("icon/sign_in", {260, 260});
  dialog.Paragraph("允许使用日历后，\n每天都会提醒您来领取红包。", 700);
  dialog.TextButton("btnSure", "知道了");
}

void BuildIllegalDevice(UIRBIIIegalDeviceTips&, Dialog& dialog) {
  dialog.Title("设备异常");
  dialog.Picture("ui/warning");
  dialog.Paragraph("检测到当前设备存在异常，\n请更换设备后再进入游戏。", 700);
  dialog.TextButton("btnSure", "退出游戏", kRedButton);
}

void BuildLevelUp(UIUserLvUp& window, Dialog& dialog) {
  dialog.FestiveTitle("恭喜升级");
  const Box stage = dialog.Group("badges", {740, 420});
  // Comes before the badges so that the rays lie behind them, and shares its centre with the new
  // badge.
  Rays(stage, 520).At(170, 40).Tinted(kGold);
  const auto formerBadge = stage.Picture("ui/badge_0", {190, 190}).At(-240, 30);
  formerBadge.Picture("ui/star", {62, 62}).At(0, -2);
  window.imgPre = formerBadge;
  // The former badge ends at 30 - 95 = -65, so its level stands just below at -110. The new one
  // ends at 40 - 155 = -115 and has its level at -164.
  window.lvPre = stage.Label("", kOnRed.Sized(48)).At(-240, -110);
  stage.Picture("ui/arrow").At(-66, 30);
  const auto badge = stage.Picture("ui/badge_0", {310, 310}).At(170, 40);
  badge.Picture("ui/star", {104, 104}).At(0, -2);
  Breathe(badge);
  Gleam(badge);
  window.imgCur = badge;
  window.lvCur = stage.Label("", kPacketTitle.Sized(76)).At(170, -164);
  window.atlas = Atlas::Load("levelBadge");
  dialog.Label("等级越高，可提现的档位越多", kOnRed);
  dialog.TextButton("btnClose", "太棒了", kGoldButton);
  Confetti(dialog).At(0, 160)->playsOnEnable = true;
}

}  // namespace

Node<UIUserLvUp> theme::LevelUpPopup(const Box& parent) {
  const WindowTemplate popup = CashPopup(BuildLevelUp);
  // Hidden before it is built, so that the confetti, which plays when enabled, does not go off
  // while the parts are being added.
  const Box window = parent.Group(popup.name).Hidden();
  popup.build(window);
  // It opens beneath every window, whose buttons its advert would cover.
  window.object().Need<UIAlertOpen>().IsShowNativeAd = false;
  return As<UIUserLvUp>(window);
}

// BuildLevelUp is left out here, since LevelUpPopup places that window directly.
std::vector<WindowTemplate> SmallPopupWindows() {
  return {CashPopup(BuildShare), CashPopup(BuildSavingPot), CashPopup(BuildCalendarRequest),
          CashPopup(BuildIllegalDevice)};
}
