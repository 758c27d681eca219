// The apps that the service recommends: their window, the download strip and the reminder.
#include "cash/apps/ui_apk_load.h"
#include "cash/apps/ui_rb_download_reward.h"
#include "cash/apps/ui_rb_game_recommended.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/cash/festive.h"
#include "scenes/cash/popup_lists.h"

using namespace theme;

namespace {

// Stands in for an app that comes without a picture.
constexpr char kAnyApp[] = "icon/more_games";
constexpr Vec2 kIconSize{136, 136};

// Builds a hidden model of one list line. The group is what the caller gets, while the
// UIRBRecommendItem sits on the card inside it.
Node<Object> AppRow(const Box& parent) {
  constexpr Vec2 kRowSize{820, 180};
  const auto row = parent.Group("app", kRowSize).Hidden();
  const auto item = As<UIRBRecommendItem>(row.Picture("ui/card", kRowSize));
  item->imgIcon = item.Picture(kAnyApp, kIconSize).Left(96);
  item->txtName = item.Label("", kHeading, {340, 66}).Left(360, 26).Aligned(Align::kLeft);
  item.Label("试玩赢提现券", kNote, {340, 48}).Left(360, -32).Aligned(Align::kLeft);
  // The chain ends in Caption, so `txtState` is the text on the button: the same button starts the
  // action and tells the app's state.
  item->txtState = item.TextButton("OnLoadClick", "", kGreenButton, {250, 108})
                       .Right(150)
                       .Calls(*item, &UIRBRecommendItem::OnLoadClick)
                       .Caption();
  return row;
}

void BuildRecommended(UIRBGameRecommended& window, Dialog& dialog) {
  dialog.Title("更多好玩", 920);
  dialog.Label("安装并试玩，还有额外奖励");
  window.scParent = dialog.List({840, 790})->content;
  // The model hangs on the dialog and not on the list's content, so it is not an entry of the list
  // itself.
  window.goApkInfoItem = AppRow(dialog);
  dialog.CloseButton("BtnClose");
}

void BuildInstallReminder(UIRBDownloadReward& window, Dialog& dialog) {
  dialog.FestiveTitle("试玩奖励");
  window.imgIcon = dialog.Prize(kAnyApp, {240, 240});
  // Left empty for the window to fill in.
  window.txtDesc = dialog.Paragraph("", 700, {48, kWhite, kDarkRed});
  Breathe(dialog.TextButton("btnInstall", "安装试玩", kGoldButton));
  dialog.CloseButton("btnClose");
}

// Holds references to the handles of a UIApkLoad, so that AddSlot can fill differently named
// fields with the same code. It is meant to live just for that call.
struct AppSlot {
  Handle<Button>& button;
  Handle<Image>& icon;
  Handle<Text>&name, &state;
};

// Makes one pressable app with icon, name and state, and writes all four parts through `slot`. Two
// slots take 800 of the strip's width of 880.
void AddSlot(const Box& row, std::string name, AppSlot slot) {
  const auto button = row.BlankButton(std::move(name), {400, 160});
  slot.button = button;
  slot.icon = button.Picture(kAnyApp, kIconSize).Left(76);
  slot.name = button.Label("", kBody, {230, 60}).Left(276, 34);
  slot.state = button.Picture("ui/bar_green", {200, 56})
                   .Left(276, -32)
                   .Label("", kGreenButton.caption.Sized(32));
}

}  // namespace

// Lays out four arrangements on the same card, for one, two, three and many apps. None of the four
// is hidden here; which one is seen is left to UIApkLoad.
Node<UIApkLoad> theme::DownloadStrip(const Box& parent) {
  const auto strip = As<UIApkLoad>(parent.Picture("ui/card", {880, 200}).Named("UIApkLoad"));
  UIApkLoad& apps = *strip;

  const Box one = strip.Row().Named("goOneItem");
  apps.goOneItem = one;
  AddSlot(one, "oneItemBtn",
          {apps.oneItemBtn, apps.oneApkIcon, apps.oneApkNameTxt, apps.oneApkStateTxt});

  const Box two = strip.Row().Named("goTwoItem");
  apps.goTwoItem = two;
  AddSlot(two, "twoItemBtn1",
          {apps.twoItemBtn1, apps.twoItemApkIcon1, apps.twoApkName1Txt, apps.twoApkState1Txt});
  AddSlot(two, "twoItemBtn2",
          {apps.twoItemBtn2, apps.twoItemApkIcon2, apps.twoApkName2Txt, apps.twoApkState2Txt});

  // Three apps get icons without names or states, as three full slots of 400 would not fit into
  // 880.
  const Box three = strip.Row(90).Named("goThreeItem");
  apps.goThreeItem = three;
  // Button and picture are on one object, and As<Image> picks the picture for the handle.
  apps.threeItemApkIcon1 = As<Image>(three.IconButton("threeItemApkIcon1", kAnyApp, "", kIconSize));
  apps.threeItemApkIcon2 = As<Image>(three.IconButton("threeItemApkIcon2", kAnyApp, "", kIconSize));
  apps.threeItemApkIcon3 = As<Image>(three.IconButton("threeItemApkIcon3", kAnyApp, "", kIconSize));

  const auto many = strip.List({840, 160}, 50).Named("goMultiItem");
  apps.goMultiItem = many;
  // Turning the list on its side takes the scroll direction, the line's axis and the fitted width
  // together.
  many->horizontal = true;
  many->vertical = false;
  apps.scParent = many->content;
  auto& line = apps.scParent->Need<LineLayout>();
  line.axis = LineLayout::Axis::kHorizontal;
  // The 12 above and below fill the list's height exactly: 12 + 136 + 12 = 160.
  line.padding = {72, 12, 72, 12};
  // Lets the content grow with its icons, so that there is something to scroll once they exceed
  // 840.
  apps.scParent->Need<SizeFitter>().fitsWidth = true;
  // Hidden model for the icons of the long list, again kept outside the content.
  apps.goMultiIconItem = strip.IconButton("goMultiIconItem", kAnyApp, "", kIconSize).Hidden();
  return strip;
}

std::vector<WindowTemplate> AppWindows() {
  // CashPopup gives the reminder a UIAlertOpen to open and close through, which the list of apps
  // does without.
  return {Popup(BuildRecommended), CashPopup(BuildInstallReminder)};
}
