// The cash economy's buttons and signs at the sides of the pond.
#include "cash/apps/ui_rb_game_recommended.h"
#include "cash/lottery/trs_extra_btn.h"
#include "cash/offers/savings_pot.h"
#include "cash/offers/trs_red_bag_btn.h"
#include "engine/motion/animator.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/cash/festive.h"

namespace theme {
namespace {

// Builds the savings pot, the red bag button and the lottery button, and dresses an existing
// button with a wobbling bag. The first three make a group of the common size, add the component
// that runs it and fill that component's fields with the parts, then return the group for the
// caller to position. Parts that wait for an occasion, such as the speech bubble, the rays and the
// badge, start hidden.
constexpr Vec2 kSideButtonSize{128, 128};

Node<Text> Caption(const Box& button, std::string words) {
  return button.Label(std::move(words), kOnWater.Sized(30)).Bottom(2);
}

Node<Image> StandingBag(const Box& button, float x, float degrees) {
  const auto bag = button.Picture(kFalseCash, {68, 84}).Bottom(38, x).Turned(degrees);
  // The pivot moves to the foot, so the bag stands on the given point and later turns or scaling
  // leave the foot in place.
  bag.object().pivot.y = 0;
  return bag;
}

}  // namespace

Node<Object> SavingsPotTip(const Box& parent) {
  const auto widget = parent.Group("UIPigTip", kSideButtonSize);
  widget.Picture("icon/savings");
  Caption(widget, "存钱罐");

  auto& tip = widget.Add<UIPigTip>();
  const auto speech = widget.Picture("ui/speech", {220, 104}).Named("goRoot").Right(-132, 8);
  speech.Picture("ui/speech_tail").Left(-9).Turned(-90);
  tip.goRoot = speech.Hidden();
  // The money and the advice below share one bubble and would overlap. The money starts visible
  // and the advice hidden, so whoever shows one must hide the other.
  const Box money = speech.Group("goMoneyRoot");
  money.Label("明日可领", kBody.Sized(28)).At(0, 21);
  const Box amount = money.Row(6).At(0, -17);
  amount.Picture(kTrueCash, {40, 34});
  tip.txtMoney = amount.Label("", kMoney.Sized(34));
  tip.goMoneyRoot = money;
  tip.goTipRoot = speech.Label("多看视频\n明天领更多", kBody.Sized(28)).Hidden();
  return widget;
}

Node<Object> RedBagButton(const Box& parent) {
  const auto widget = parent.Group("TrsRedBagBtn", kSideButtonSize);
  auto& bags = widget.Add<TrsRedBagBtn>();
  // The right bag is added first and so lies behind the left one. The opposite tilts make them
  // lean apart.
  bags.trsRedBagR = StandingBag(widget, 12, -16);
  bags.trsRedBagL = StandingBag(widget, -12, 15);
  bags.psBombRedBag = CashBurst(CoinBurst(widget, kFalseCash, 130).At(0, 10));
  bags.imgPg = widget.Group("progress").Bottom(36).Bar({116, 28}, "ui/bar_gold");
  Caption(widget, "攒红包");
  return widget;
}

Node<Object> LotteryButton(const Box& parent) {
  const auto widget = parent.Group("lottery", kSideButtonSize);
  auto& lottery = widget.Add<trsExtraBtn>();
  // Added before the button, so the rays shine from behind it. They belong to the widget, which
  // the animation below does not scale.
  lottery.goLight = Rays(widget, 230).Tinted(kGold).Hidden();
  const Box button = widget.IconButton("trsExtraBtn", "icon/lottery");
  lottery.txtTitle = Caption(button, "");
  const auto badge = button.Picture("ui/red_dot", {52, 52}).TopRight(14, 14).Hidden();
  lottery.goExtraGainRoot = badge;
  lottery.txtGainTimes = badge.Label("", {kSmallestText, kWhite});

  // The wheel grows as the next chance comes nearer.
  lottery.mAor = widget.Add<Animator>();
  // The linear key lets a time on the track stand for progress: at 0.5 the button has scale 1.075.
  // The badge and caption are its children and grow with it.
  lottery.mAor->states.emplace_back().tracks.push_back(
      {button, AnimationTrack::Property::kScale, {{0, 1}, {1, 1.15f, Ease::Linear}}});
  return widget;
}

void WobbleMoreGames(const Box& button) {
  auto& wobble = button.Add<BtnMoreGameUIAnim>();
  wobble.rbIcon1 = button.Picture(kFalseCash, {42, 52}).TopRight(14, 20);
  wobble.rbEffect = StarBurst(button, 70).TopRight(14, 20);
}

}  // namespace theme
