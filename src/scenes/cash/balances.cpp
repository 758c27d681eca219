// The player's corner of the main screen: the avatar and the two cash balances.
#include "cash/widgets/balance_widgets.h"
#include "cash/widgets/profile_widgets.h"
#include "engine/widgets/layout.h"
#include "scenes/cash/cash_popup.h"
#include "scenes/cash/cash_widgets.h"

namespace theme {
namespace {

// Icon, amount and button on one pill, all of which can be pressed.
struct BalancePill {
  Node<Image> icon;
  Node<Text> amount;
};

BalancePill AddPill(const Box& widget, std::string_view sprite, Vec2 iconSize) {
  // Covers the whole widget, and everything else is placed on it, so one button serves the entire
  // pill.
  const Box button = widget.BlankButton("btnWithdraw", kBalanceSize);
  // At 320 × 72 the pill is smaller than the button of 350 × 96, which lets the icon and the green
  // face stand out over its edges.
  button.Picture("ui/pill", {kBalanceSize.x - 30, 72}).At(5, 0);
  // Looks like a button but is just a picture. Scaled by 0.72 it measures about 101 × 76.
  const Box face = button.Picture(kGreenButton.sprite, {140, 106}).Scaled(0.72f).Right(52, -2);
  face.Label("提现", kGreenButton.caption.Sized(44)).At(0, 6);
  const auto amount = button.Label("0元", kOnWater.Sized(38), {166, 60}).Left(159, 1);
  // A long amount stays on one line instead of breaking inside its box of 166.
  amount->wraps = false;
  return {button.Picture(sprite, iconSize).Left(34).Turned(8), amount};
}

// Rises towards the pill from below.
template <class Tip>
Node<Tip> GainTip(const Box& widget, Vec2 start = {-14, -106}) {
  const auto words =
      widget.Label("", kCoins.Sized(42)).Named("gainTip").At(start.x, start.y).Hidden();
  // The tip component sits on the text's own object, so moving or showing the tip moves or shows
  // the words too.
  const auto tip = As<Tip>(words);
  tip->txtInfo = words;
  return tip;
}

// Returns the text, whose parent is the slip that it is written on.
Node<Text> HangingNote(const Box& widget, std::string words) {
  // The image is put on the row itself, so the slip and its words share one object tree and the
  // padding keeps the text off the edges.
  const auto slip = As<Image>(widget.Row().Named("withdrawTip").Bottom(-14));
  slip->sprite = Sprite::Load("ui/pill_light");
  // Keeps the slip from catching touches meant for what lies beneath it.
  slip->takesTouches = false;
  slip.object().Need<LineLayout>().padding = {20, 2, 20, 4};
  return slip.Label(std::move(words), kBody.Sized(kSmallestText));
}

}  // namespace

Node<Object> TrueBalance(const Box& parent) {
  const auto widget = parent.Group("RBInfoRoot", kBalanceSize);
  auto& balance = widget.Add<RBInfoRoot>();
  const auto note = HangingNote(widget, "");
  balance.txtWithdrawTip = note;
  // The slip, not the text, is what gets switched, so that no empty slip remains when the note is
  // hidden.
  balance.goWithdrawTip = note.object().Parent();
  balance.goWithdrawTip->SetActive(false);

  const auto [icon, amount] = AddPill(widget, "ui/cash", {80, 69});
  balance.trsImgIcon = icon.object();
  balance.txtRedBag = amount;
  balance.goFlyTipRoot = GainTip<UIFlyTipRoot>(widget);
  balance.goFlyTipRootWithdraw = GainTip<UIFlyTipRootWithdraw>(widget);
  return widget;
}

Node<Object> FalseBalance(const Box& parent) {
  const auto widget = parent.Group("FRBInfoRoot", kBalanceSize);
  auto& balance = widget.Add<FRBInfoRoot>();
  // Has fixed words and, unlike the true balance's note, is in view from the start.
  balance.txtWithdrawTip = HangingNote(widget, "攒红包，可提现");

  const auto [icon, amount] = AddPill(widget, "ui/red_packet", {66, 82});
  balance.trsFRedBagRoot = icon.object();
  balance.txtFRB = amount;
  // The burst belongs to the icon, so it follows the icon wherever that moves.
  balance.goMoneyBomb = CashBurst(StarBurst(icon, 110));
  // Starts 46 lower than the default of -106, which leaves room for the note of 44 that hangs
  // below.
  balance.goFlyTipRoot = GainTip<UIFlyTipRoot>(widget, {-90, -152});
  return widget;
}

Node<Object> Avatar(const Box& parent) {
  const auto widget = parent.Group("UIBtnHeader", {128, 128});
  // Seen until the player's own picture has arrived.
  widget.Picture("ui/avatar", {116, 116});
  const auto head = widget.Picture("", {110, 110}).Named("imgHeader");
  head->SetEnabled(false);
  // Added last to lie over the rims of both pictures, which are 116 and 110 wide inside its 128.
  widget.Picture("ui/avatar_frame", {128, 128});
  widget.Add<UIBtnHeader>().imgHeader = head;
  return widget;
}

Node<Object> QQLine(const Box& parent) {
  const auto widget = parent.Group("UIQQInfoSetting", {700, 44});
  auto& line = widget.Add<UIQQInfoSetting>();
  const Box row = widget.Row(10);
  row.Picture("ui/chat", {44, 44});
  row.Label("玩家QQ群：", kNote);
  line.txtQQ = row.Label("", kBody.Sized(30));
  // The inner row is the part to hide. The component sits on the outer widget, which can stay
  // active meanwhile.
  line.goRoot = row;
  return widget;
}

}  // namespace theme
