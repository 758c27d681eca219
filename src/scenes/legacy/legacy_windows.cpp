// The windows of the legacy red packets.
#include <fmt/core.h>

#include "cash/legacy/windows/ui_daily_board.h"
#include "cash/legacy/windows/ui_get_money.h"
#include "cash/legacy/windows/ui_get_redpacket.h"
#include "cash/legacy/windows/ui_quest_board.h"
#include "cash/legacy/windows/ui_withdraw.h"
#include "engine/draw/effects.h"
#include "scenes/cash/festive.h"
#include "scenes/theme/effects.h"
#include "scenes/theme/rolling.h"
#include "scenes/windows.h"
#include "scenes/withdraw/withdraw_parts.h"
#include "ui/behaviours/bhv_sine.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/pools/bhv_easy_pool.h"

using namespace theme;
using namespace DorvNative::RedPacket;

namespace {

// Unlike Breathe, this can be switched off by the window.
void AddPulse(const Box& button) {
  auto& wave = button.Add<BhvSine>();
  wave.movement = BhvSine::Movement::scale;
  wave.period = 1.2f;
  wave.set_magnitude(0.04f);
}

// --- Packets

void BuildGetRedpacket(UIGetRedpacket& window, Dialog& dialog) {
  const auto [packet, title, picture] = SealedPacket(dialog, "", "点击拆开红包");
  window.redpacketNameText = title;
  Seal(packet, "OnClickOpenHB", /*hasPlayMark=*/false)
      .Calls(window, &UIGetRedpacket::OnClickOpenHB);
  window.Xobj =
      PacketCloseButton(packet, "OnClickX").Calls(window, &UIGetRedpacket::OnClickX).Hidden();
}

void AddBalance(UIGetMoney& window, const Box& packet) {
  // The pill starts hidden, and the wallet and the amount are its children, so they appear only
  // once the window shows TxView.
  const auto balance = packet.Picture("ui/pill_light", {440, 104}).Top(-110).Hidden();
  const Box wallet = balance.Picture("icon/withdraw", {124, 124}).Left(36, 4);
  window.TxView = balance.Named("TxView");
  window.TxMoney =
      Rolling(balance.Label("", kMoney.Sized(56), {310, 80}).At(44, 2), "{{0}}元", kTwoDecimals);

  // The group itself stays active while its one child, the cash picture, is hidden. The pool and
  // the flight both sit on the group, and the flight's target is the wallet inside the pill made
  // above.
  const Box source = packet.Group("fly").Top(320);
  source.Picture("ui/cash", {110, 110}).Hidden()->keepAspect = true;
  source.Add<BhvEasyPool>();
  auto& fly = source.Add<UIImageFlyTo>();
  fly.animateType = UIImageFlyTo::AnimateType::ExplodeMove;
  fly.targetObject = wallet;
  fly.emitTime = 0.02f;
  fly.moveDelayTime = 0.1f;
  fly.duration = 0.5f;
  fly.radiusMin = 120;
  fly.radiusMax = 200;
  window._uIImageFlyTo = fly;
}

void BuildGetMoney(UIGetMoney& window, Dialog& dialog) {
  const Box packet = OpenedPacket(dialog, "恭喜获得");
  window.GetMoney_Txt = packet.Label("", kMoney.Sized(130), {490, 170}).Top(270);
  window.NowMoney_Txt = packet.Label("", kBody.Sized(36), {480, 56}).Top(410);
  window.TxMoney_Txt = packet.Label("", kOnRed, {560, 60}).Top(660);

  const auto buttons = packet.Row().Named("btnGrid").Top(784);
  buttons.TextButton("OnClickBtn", "收下红包", kGoldButton).Calls(window, &UIGetMoney::OnClickBtn);
  window.btnGrid = buttons;
  AddBalance(window, packet);
}

// --- The sign board

// Four days to a row; the last takes the room of two.
void AddDayCell(const Box& days, int day) {
  constexpr Vec2 kCell{192, 236}, kPitch{208, 252};
  constexpr int kColumns = 4;
  const bool isLast = day == kSignRoundDays - 1;
  // The last cell grows by a whole pitch rather than by a cell's width, so that it also covers the
  // gap between: 192 + 208 = 400.
  const Vec2 size = kCell + Vec2(isLast ? kPitch.x : 0, 0);
  // The remainder gives the column and the quotient the row. Day 5 falls in column 1 of row 1, so
  // its corner is at (208, 252) and its centre at (304, 370), counted right and down as TopLeft
  // expects.
  const Vec2 centre = kPitch * Vec2(day % kColumns, day / kColumns) + size / 2.0f;

  const Box cell = days.Picture(isLast ? "ui/card_selected" : "ui/card", size)
                       .Named(fmt::format("day{}", day))
                       .TopLeft(centre.x, centre.y);
  cell.Label("", kBody.Sized(34), {168, 48}).Named("Text").Top(44);
  const auto prize = isLast ? cell.Picture("ui/red_packet_pile", {240, 150})
                            : cell.Picture("ui/red_packet", {110, 126});
  prize.Top(142)->keepAspect = true;

  // The signed mark is as large as the cell and is its last child, so it lies over the text and
  // the prize. It starts hidden.
  const auto sign = cell.Group("Sign", size).Hidden();
  sign.Picture("ui/round").Tinted(Color::Hex(0xFFF6DF, 0.6f)).Stretched({14, 72, 14, 20});
  sign.Picture("ui/tick", {120, 120}).Top(146);
}

void BuildDailyBoard(UIDailyBoard& window, Dialog& dialog) {
  dialog.Title("每日签到", 940);
  dialog.Label("天天签到，天天领现金红包", kHeading.Sized(42));
  // Four pitches less one gap of 16 make 816, and two make 488. A change to the cell or pitch in
  // AddDayCell has to be carried over here.
  window.layout = dialog.Group("layout", {816, 488});
  for (int day = 0; day < kSignRoundDays; ++day) AddDayCell(*window.layout, day);
  window.signAmountText = dialog.Label("", kBody, {760, 56});

  // Both buttons of this window call OnButtonDown; the fixed string passed along is what differs.
  const auto sign =
      dialog.VideoButton("sign", "").Calls(window, &UIDailyBoard::OnButtonDown, "sign");
  AddPulse(sign);
  // The pulse and the grey effect sit on the button's own object, the one that signButton refers
  // to, so the window can reach both from that handle.
  auto& grey = sign.Add<ColorEffect>();
  grey.mode = ColorEffect::Mode::kGray;
  grey.factor = 1;
  window.signButton = sign;
  dialog.CloseButton("close").Calls(window, &UIDailyBoard::OnButtonDown, "close");
}

// --- The quest board

Box AddQuestRow(const Box& parent) {
  // The texts are placed by their centres, so half the width is added to the wanted left edge: 140
  // + 225 = 365.
  constexpr float kTextWidth = 450, kTextCentre = 140 + kTextWidth / 2;
  constexpr Vec2 kBar{kTextWidth, 40};
  // Only the row itself is returned for a handle. The parts left empty here carry names instead,
  // so code that looks them up depends on those names.
  const auto row = parent.Picture("ui/card", {860, 186}).Named("quest").Hidden();
  row.Picture("ui/red_packet", {88, 110}).Left(76, 4);
  row.Label("", kBody, {kTextWidth, 52})
      .Named("TextTitle")
      .Left(kTextCentre, 50)
      .Aligned(Align::kLeft);
  row.Label("", kMoney.Sized(30), {kTextWidth, 42})
      .Named("TextReward")
      .Left(kTextCentre, 6)
      .Aligned(Align::kLeft);

  row.Picture("ui/bar_back", kBar).Left(kTextCentre, -42);
  // The fill shares the trough's centre and is 8 smaller each way, which leaves a rim of 4 all
  // round.
  row.Picture("ui/bar_green", kBar - Vec2(8)).Named("BarProgress").Left(kTextCentre, -42)->fill =
      Image::Fill::kFromLeft;
  row.Label("", kOnWood.Sized(kSmallestText)).Named("TextProgress").Left(kTextCentre, -42);

  // One caption style has to be legible on both the blue and the orange frame, hence white with a
  // dark rim.
  const ButtonStyle eitherFrame{kBlueButton.sprite, {40, kWhite, Color::Hex(0x3B2A1E)}};
  const Box button = row.TextButton("Button", "", eitherFrame, {208, 108}).Right(134, 2);
  AddFrames(button, kBlueButton.sprite, kOrangeButton.sprite);
  AddPulse(button);
  return row;
}

void BuildQuestBoard(UIQuestBoard& window, Dialog& dialog) {
  dialog.Title("每日任务", 960);
  window.layout = dialog.Column(12).Named("layout");
  // The row is made beside the layout column, not in it, and is hidden. The column itself starts
  // empty and grows with the children it is given.
  window.layoutCell = AddQuestRow(dialog);
  dialog.Label("任务每日凌晨3点刷新", kNote);
  dialog.CloseButton("close").Calls(window, &UIQuestBoard::OnButtonDown, "close");
}

// --- The withdraw page

void AddAmountTabs(const Box& parent) {
  // Two cells of 390 and the gap of 20 make 800, the width of the card above.
  const Box tabs = parent.Grid(2, {390, 136}, {20, 20}).Named("amounts");
  for (const int amount : UIMoneySelectionTab::kAmounts) {
    const Box tab = tabs.Picture("ui/card").Named(fmt::format("amount{}", amount)).Touchable();
    AddFrames(tab, "ui/card", "ui/card_selected");
    tab.Label("", kMoney.Sized(56), {260, 80}).At(0, 4);
    tab.Picture("ui/tag", {104, 48}).TopRight(52, 18).Label("推荐", {kSmallestText, kWhite});
  }
  tabs.Add<UIMoneySelectionTab>();
}

void BuildWithdraw(UIWithdraw& window, Dialog& dialog) {
  constexpr float kWidth = 800, kTextWidth = 390, kTextCentre = 216 + kTextWidth / 2;
  constexpr TextStyle kLink{32, Color::Hex(0x1467B3)};
  // A button's name doubles as the argument that OnButtonDown receives, so renaming a button here
  // changes what the window is told. The name is read at the moment of binding and must be set by
  // then.
  const auto bind = [&window](const Node<Button>& button) {
    button.Calls(window, &UIWithdraw::OnButtonDown, button.object().name);
  };

  dialog.Title("红包提现", 920);
  const Box card = dialog.Picture("ui/panel_red", {kWidth, 310});
  card.Picture("icon/withdraw", {150, 150}).Left(124, 6);
  // The lines share a left edge at 216, clear of the icon, which ends at 199. With a fixed size, a
  // long balance shrinks instead of running into the record button.
  const auto line = [&card](std::string text, TextStyle style, float height, float y) {
    return card.Label(std::move(text), style, {kTextWidth, height})
        .Left(kTextCentre, y)
        .Aligned(Align::kLeft);
  };
  line("我的余额（元）", kOnRed.Sized(34), 48, 80);
  window.moneyText = line("", {84, kGold, kDarkRed}, 108, 8);
  window.idText = line("", kOnRed.Sized(30), 44, -68);
  // The picture and the label on it take no touches, so the whole 150 by 160 area answers as one
  // button.
  const auto record = card.BlankButton("record", {150, 160}).Right(120, 4);
  record.Picture("icon/record", {100, 100}).Top(56);
  record.Label("提现记录", kOnRed.Sized(30)).Bottom(26);
  bind(record);

  dialog.Label("选择提现金额", kBody, {kWidth, 56}).Aligned(Align::kLeft);
  AddAmountTabs(dialog);

  // No spacing, so that the check box, the words and the two links read as one sentence.
  const Box terms = dialog.Row(0);
  window.userRuleToggle = terms.CheckBox("toggle");
  terms.Label("我已阅读并同意", kBody.Sized(32));
  bind(terms.LinkButton("agreement", "《用户协议》", kLink, 204));
  bind(terms.LinkButton("privacy", "《隐私政策》", kLink, 204));

  bind(dialog.TextButton("withdraw", "立即提现"));
  bind(dialog.CloseButton("close"));
}

}  // namespace

std::vector<WindowTemplate> LegacyWindows() {
  return {Popup(BuildGetRedpacket), Popup(BuildGetMoney), Popup(BuildDailyBoard),
          Popup(BuildQuestBoard), Popup(BuildWithdraw)};
}
