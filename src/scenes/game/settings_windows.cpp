// The settings, and the tuning panel behind them.
#include "engine/widgets/input_field.h"
#include "game/settings/ui_setting.h"
#include "game/settings/ui_test.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/game/popup_windows.h"
#include "scenes/theme/dialog.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

// Shared by the profile card, the settings cards and the tuning rows, so their edges line up.
constexpr float kRowWidth = 740;

void BuildProfile(UISetting& window, const Box& dialog) {
  const Box card = dialog.Picture("ui/inset", {kRowWidth, 190});
  Avatar(card).Left(100);
  window.userName =
      card.Label("养鱼达人", kHeading.Sized(42), {360, 64}).Left(370, 32).Aligned(Align::kLeft);
  // Markup is off so that a name containing tag characters is shown as it stands instead of being
  // read as formatting.
  window.userName->hasMarkup = false;
  window.userId = card.Label("", kNote, {520, 48}).Left(450, -34).Aligned(Align::kLeft);
  // The row is as wide as its two labels and is pinned by its centre, so "LV." and the number stay
  // centred together on the pill whether the level has one digit or three.
  const Box rank = card.Picture("ui/pill", {150, 56}).Right(100, 32).Row(2).At(0, 1);
  rank.Label("LV.", kOnWater.Sized(32));
  window.txtRoleLv = rank.Label("", kOnWater.Sized(32));
  // Unseen, over the avatar.
  card.BlankButton("ClickTestBtn", Vec2(140)).Left(100).Calls(window, &UISetting::ClickTestBtn);
}

// The whole row is the button. Returns it; the switch's picture goes to `frame`.
Node<Button> SwitchRow(const Box& dialog, std::string name, std::string_view icon,
                       std::string caption, Handle<UIFrameIndex>& frame) {
  const auto row = dialog.IconButton(std::move(name), "ui/card", "", {kRowWidth, 136});
  row->pressedScale = 0.98f;
  row.Picture(icon, Vec2(88)).Left(80, 4);
  row.Label(std::move(caption), kHeading.Sized(42)).Left(196, 4);
  frame = row.Picture("ui/switch_on").Right(116, 4).Add<UIFrameIndex>();
  // Off comes first and on second, so index 0 is the off picture. The picture itself is made with
  // the on sprite.
  frame->sprites = {Sprite::Load("ui/switch_off"), Sprite::Load("ui/switch_on")};
  return row;
}

void BuildSettings(UISetting& window, Dialog& dialog) {
  dialog.Title("设置");
  BuildProfile(window, dialog);
  window.musicBtn = SwitchRow(dialog, "musicBtn", "icon/music", "音乐", window.musicFram);
  window.soundBtn = SwitchRow(dialog, "soundBtn", "icon/sound", "音效", window.soundFram);

  const Box group = dialog.Picture("ui/card", {kRowWidth, 136}).Named("qqGrid");
  // The label spans 35 to 545 of the card's 740 units and the button beside it starts at 544, so
  // there is no room to widen either.
  window.qqTex = group.Label("", kBody.Sized(34), {510, 90}).Left(290, 4).Aligned(Align::kLeft);
  group.TextButton("ClickCopyBtn", "复制", kGreenButton, {160, 92})
      .Right(116, 2)
      .Calls(window, &UISetting::ClickCopyBtn);
  window.qqGrid = group;

  // Two buttons of 340 and the gap of 24 come to 704, which fits under the 740 of the cards above.
  const Box terms = dialog.Row(24);
  terms.TextButton("ClickyonghuxieyiBtn", "用户协议", kBlueButton, {340, 108})
      .Calls(window, &UISetting::ClickyonghuxieyiBtn);
  terms.TextButton("ClickYinsizhengceBtn", "隐私政策", kBlueButton, {340, 108})
      .Calls(window, &UISetting::ClickYinsizhengceBtn);
  dialog.CloseButton("Close").Calls(window, &UISetting::Close);
}

Box CaptionedRow(const Box& page, std::string caption) {
  // The caption takes 10 to 450 from the left. A number field is 260 wide and centred 140 from the
  // right, so it starts at 470.
  const Box row = page.Group("row", {kRowWidth, 92});
  row.Label(std::move(caption), kBody, {440, 60}).Left(230).Aligned(Align::kLeft);
  return row;
}

void BuildTuningPanel(UITest& window, Dialog& dialog) {
  dialog.Title("调试面板");
  // Both pages are children of this column: the code page is child 0 and the tuning page child 1,
  // in the order in which they are made below. The tuning page starts hidden.
  const auto pages = As<UISwitchChild>(dialog.Column());
  window.contentSwitch = pages;

  const Box code = pages.Column(32);
  code.Picture("ui/lock", {144, 168});
  window.inputField = code.Input("inputField", "请输入访问码", {560, 104});
  window.inputField->isSecret = true;
  code.TextButton("ClickokBtn", "确定").Calls(window, &UITest::ClickokBtn);

  const Box tuning = pages.Column(12).Hidden();
  const auto number = [&](std::string name, std::string caption) {
    // The Box from CaptionedRow is a temporary, but a node holds pointers to the object and its
    // component, so the returned node does not depend on it.
    return CaptionedRow(tuning, std::move(caption))
        .Input(std::move(name), "", {260, 92})
        .Right(140);
  };
  const auto flag = [&](std::string name, std::string caption) {
    return CaptionedRow(tuning, std::move(caption)).CheckBox(std::move(name)).Right(54);
  };
  window.intput1 = number("intput1", "每几次购买弹红包");
  window.intput2 = number("intput2", "气泡间隔（秒）");
  window.intput3 = number("intput3", "金币鱼冷却（秒）");
  window.intput4 = number("intput4", "全屏广告间隔");
  window.toggle1 = flag("toggle1", "IBU");
  window.toggle2 = flag("toggle2", "真红包");
  window.toggle3 = flag("toggle3", "调试模式");
  dialog.CloseButton("Close").Calls(window, &UITest::Close);
}

}  // namespace

std::vector<WindowTemplate> SettingsWindows() {
  return {Popup(BuildSettings), Popup(BuildTuningPanel)};
}
