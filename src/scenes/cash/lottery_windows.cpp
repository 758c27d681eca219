// The turntable, its prizes, and the lists of chances and extra withdrawals.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "cash/lottery/extra_withdraw_lists.h"
#include "cash/lottery/turntable_prizes.h"
#include "cash/lottery/ui_frb_turntable.h"
#include "scenes/cash/festive.h"
#include "scenes/cash/popup_lists.h"
#include "ui/widgets/gray.h"
#include "ui/widgets/ui_dot_move.h"

using namespace theme;

namespace {

// Builds the turntable, the two windows for its prizes, and the rows and lists of chances that
// other windows place in themselves. The wheel is laid out by angle: OnCircle turns an angle into
// a position, and AddSlot uses the same angle for the slot's place, its tilt and the pointer's
// direction. The lists are made from a hidden row, which RowCard, BuildRow and AddCountdown fill
// step by step, and which the list keeps as the item to clone.
constexpr int kSlots = 8;
constexpr float kPrizeRadius = 205;

Node<BhvParticle> Effect(const Node<ParticleSystem>& particles) {
  const auto effect = As<BhvParticle>(particles);
  effect->particleType = E_ParticleType::Visible;
  return effect;
}

// Angles grow anticlockwise, as rotations do, which is why the sine is negated. With radius 205, 0
// gives (0, 205) at the top and -90 gives (205, 0) at the right.
Vec2 OnCircle(float degreesFromTop, float radius) {
  const float radians = glm::radians(degreesFromTop);
  return Vec2(-std::sin(radians), std::cos(radians)) * radius;
}

Node<UIDotMove> Marquee(const Box& frame) {
  constexpr int kToASide = 7;
  const auto lights = As<UIDotMove>(frame.Group("trsDotRoot"));
  lights->boxSize = {840, 840};
  const float half = lights->boxSize.x / 2;
  for (int i = 0; i < kToASide; ++i) {
    // Each pass places one bulb on each side, a quarter turn apart. With half at 420 the step is
    // 120: pass 0 fills the four corners, pass 1 starts with (-300, 420), and the last stops at
    // 300, since the next side already has the corner at 420. That makes 28 bulbs with none
    // doubled.
    const float along = -half + 2 * half * static_cast<float>(i) / kToASide;
    for (const Vec2 at : {Vec2(along, half), {half, -along}, {-along, -half}, {-half, along}}) {
      lights.Picture("ui/bulb_on", {56, 56}).At(at.x, at.y);
    }
  }
  return lights;
}

// The slots run clockwise from the top. The one that is lit turns the pointer to itself.
void AddSlot(const Box& slots, int index, Object& pointer) {
  const bool isCoins = index % 2 == 0;
  // Negative steps of 45 degrees run clockwise: slot 2 gets -90 and sits at the right. An odd
  // kSlots would put two coin slots side by side, as the kinds alternate by index.
  const float angle = -360.0f / kSlots * static_cast<float>(index);
  const Vec2 at = OnCircle(angle, kPrizeRadius);
  const std::string name = (isCoins ? "coin" : "extraWithdraw") + std::to_string(index);
  const auto slot = As<Toggle>(slots.Group(name)).At(at.x, at.y).Turned(angle);
  // The first slot creates the group on the shared parent and the others find that same one, so
  // they all belong together.
  slot->group = slots.object().GetOrAdd<ToggleGroup>();
  // Offsets within a slot follow its tilt. 154 - 205 is -51, towards the hub, so the light's
  // centre lies 154 from the middle of the wheel in whichever slot it is.
  slot->checkMark = slot.Picture("ui/turntable_light").At(0, 154 - kPrizeRadius).Hidden();
  slot->onValueChanged.Bind(pointer, [angle](Object& needle, bool isLit) {
    // A slot that goes dark reports a change as well. Without this test it could turn the pointer
    // back to itself after the new slot had claimed it. The angle is captured by value because the
    // handler outlives this call.
    if (isLit) needle.SetLocalAngles({0, 0, angle});
  });
  slot.Picture(isCoins ? kFalseCash : "icon/withdraw", {88, 88}).At(0, -8)->keepAspect = true;
  slot.Label(isCoins ? "现金红包" : "额外提现", {32, kDarkRed}).At(0, 62);
}

void BuildTurntable(UIFRBTurntable& window, Dialog& dialog) {
  dialog.Bare({940, 1180});
  const Box frame = dialog.Picture("ui/panel_red", {940, 940});
  window.trsDotRoot = Marquee(frame);
  frame.Picture("ui/turntable");
  for (int i = 0; i < 2 * kSlots; ++i) {
    // Sixteen bulbs stand 22.5 degrees apart. The even ones, shown lit, fall on the middle of a
    // slot and the odd ones on the borders between slots.
    const Vec2 at = OnCircle(180.0f / kSlots * static_cast<float>(i), 338);
    frame.Picture(i % 2 ? "ui/bulb_off" : "ui/bulb_on").At(at.x, at.y);
  }
  // The group is made before the spin button so that the slots lie beneath the pointer, but it is
  // filled afterwards, because a slot's handler needs the pointer to exist.
  const Box slots = frame.Group("trsItemRoot");
  window.trsItemRoot = slots;

  const Box spin = frame.BlankButton("btnClick", {190, 190});
  Object& pointer = spin.Picture("ui/turntable_pointer");
  // The needle turns about its pivot, so this is set at the hub, about 0.39 of the way up the
  // picture, instead of at its middle.
  pointer.pivot = {0.5f, 90.0f / 230};
  spin.Label("抽奖", kOnRed.Sized(48)).At(0, 4);
  spin.Add<UIImageGray>();
  window.trsBtnClick = spin;
  for (int i = 0; i < kSlots; ++i) AddSlot(slots, i, pointer);

  window.ps_btnNormal = Effect(Twinkle(frame, {240, 240}));
  window.ps_btnClick = Effect(StarBurst(frame, 220)).Hidden();
  window.ps_end = Effect(StarBurst(frame, 260)).Hidden();

  dialog.Group("title").Top(58).Ribbon("幸运大转盘", 640, true);
  const Box times = dialog.Picture("ui/pill_light", {520, 88}).Bottom(56).Row(8);
  times.Label("剩余抽奖机会");
  window.txtTurntableTimes = times.Label("");
  window.trsBtnClose = dialog.CloseButton("btnClose").TopRight(24, 56);
}

Node<Text> GamesToNextChance(const Box& dialog) {
  return NumberBetween(dialog, "再玩", "关，可再抽一次", kOnRed, kPacketTitle.Sized(52));
}

void BuildCoinPrize(UIFRBExtraGainRB& window, Dialog& dialog) {
  dialog.FestiveTitle("恭喜中奖");
  window.txtRB = dialog.Prize("ui/red_packet_pile").Label("", kCoins, {400, 100}).Bottom(20);
  dialog.Label("抽中现金红包", kPacketTitle.Sized(64));
  window.txtNeedGameTimes = GamesToNextChance(dialog);
  Breathe(dialog.TextButton("btnContinue", "继续游戏", kGoldButton));
  dialog.CloseButton("btnClose");
  Confetti(dialog).At(0, 160)->playsOnEnable = true;
  window.spFRB = Sprite::Load(kFalseCash);
}

void BuildWithdrawPrize(UIFRBWithdrawNotice& window, Dialog& dialog) {
  dialog.FestiveTitle("恭喜中奖");
  dialog.Prize("icon/withdraw", {240, 240});
  window.txtWithdrawAmount = AmountCard(dialog, "获得一次额外提现机会");
  window.txtNeedGameTimes = GamesToNextChance(dialog);
  Breathe(dialog.TextButton("btnWithdraw", "预约提现", kGoldButton));
  dialog.CloseButton("btnClose");
  Confetti(dialog).At(0, 160)->playsOnEnable = true;
}

// Returns the row's heading, to be filled.
Box BuildRow(const Box& row, std::string_view icon) {
  row.Picture(icon).Left(92);
  const Box heading = row.Row(8).Left(180, 30);
  // With the pivot at the left edge, the heading keeps its start at 180 and grows to the right
  // when a longer number is filled in.
  heading.object().pivot.x = 0;
  return heading;
}

Node<Image> RowBar(const Box& row) {
  // Positions count to the centre: a bar 440 wide at 400 runs from 180 to 620, so it begins right
  // under the heading.
  return row.Group("progress").Left(400, -38).Bar({440, 44}, "ui/bar_gold");
}

Node<Image> RowCard(const Box& parent, std::string name) {
  return parent.Picture("ui/card", CountdownList::kRowSize).Named(std::move(name)).Hidden();
}

void AddCountdown(CountdownRow& item, std::string buttonName, std::string caption) {
  const Box row = item.object();
  item.imgBar = RowBar(row);
  // Placed at the same spot as the bar and added after it, so the time left is drawn over the bar.
  item.txtLetTime = row.Label("", kOnWood.Sized(30)).Left(400, -38);
  row.TextButton(std::move(buttonName), std::move(caption), kRedButton, {220, 108}).Right(140);
}

}  // namespace

Node<UIFRBExtraWithdrawChanceRoot> theme::ChanceList(const Box& parent) {
  const auto row = As<UIFRBExtraWithdrawChanceItem>(RowCard(parent, "chance"));
  BuildRow(row, "icon/lottery").Label("抽奖机会，过期作废", kHeading);
  AddCountdown(*row, "btnExtraWithdrawChance", "去抽奖");
  // The column is a sibling of the template row, and both start hidden. The list refers to that
  // row through cloneItem, so the row has to stay alive as long as the list does.
  const auto list = As<UIFRBExtraWithdrawChanceRoot>(parent.Column(12).Named("chances").Hidden());
  list->cloneItem = row;
  return list;
}

Node<UIFRBExtraWithdrawRoot> theme::ExtraWithdrawalList(const Box& parent) {
  const auto row = As<UIFRBExtraWithdrawItem>(RowCard(parent, "extraWithdrawal"));
  row->txtWithdrawAmount =
      NumberBetween(BuildRow(row, "icon/withdraw"), "额外提现", "元", kHeading, kMoney.Sized(52));
  AddCountdown(*row, "btnExtraWithdraw", "提现");
  const auto list = As<UIFRBExtraWithdrawRoot>(parent.Column(12).Named("withdrawals").Hidden());
  list->cloneItem = row;
  return list;
}

Node<UIFRBExtraWithdrawChanceNext> theme::NextChanceRow(const Box& parent) {
  const auto row = As<UIFRBExtraWithdrawChanceNext>(RowCard(parent, "nextChance"));
  row->txtLeftGameTimes = NumberBetween(BuildRow(row, "icon/lottery"), "再玩", "关，获得抽奖机会",
                                        kHeading, kMoney.Sized(52));
  row->imgBar = RowBar(row);
  return row;
}

std::vector<WindowTemplate> LotteryWindows() {
  return {CashPopup(BuildTurntable), CashPopup(BuildCoinPrize), CashPopup(BuildWithdrawPrize)};
}
