/*
 * Builds three panels for withdrawing, each a sheet that carries its own panel component and is
 * filled from shared pieces. The order of the steps matters: the balance head sets the root that
 * the level tag hangs from, and the card grid sets the content and toggle group that every choice
 * joins. Two panels hold one hidden card as a row template, while the level-rate panel builds its
 * four cards at once. Handles to the changing parts go into the component's fields.
 */
#include "scenes/withdraw/withdraw_panels.h"

#include <fmt/core.h>

#include "cash/withdraw/ui_f_withdraw_cash_root.h"
#include "cash/withdraw/ui_withdraw_cash_root.h"
#include "cash/withdraw/ui_withdraw_cash_root_old.h"
#include "engine/widgets/layout.h"
#include "scenes/theme/effects.h"
#include "scenes/theme/rolling.h"
#include "scenes/withdraw/withdraw_parts.h"

namespace theme {
namespace {

constexpr int kColumns = 3;
constexpr float kInnerWidth = kColumns * kTierCardSize.x + (kColumns - 1) * kTierCardSpacing.x;
constexpr Vec2 kWithdrawButtonSize{520, 120};
constexpr TextStyle kCaption = kBody.Sized(34);

// Words that start `in` from the left edge of their parent.
Node<Text> LeftLabel(const Box& parent, std::string text, TextStyle style, Vec2 size, float in,
                     float y = 0) {
  return parent.Label(std::move(text), style, size).Left(in + size.x / 2, y).Aligned(Align::kLeft);
}

// The red head of a panel, with its video button. Returns the label for the amount.
Node<Text> Balance(WithdrawPanel& panel, std::string title, std::string_view icon, Vec2 iconSize,
                   const char* videoName, std::string videoCaption) {
  constexpr float kIconCentre = 92, kTextLeft = 176;
  const Box head = Box(panel.object()).Picture("ui/balance_plate", {kInnerWidth, 168});
  head.Picture("ui/circle", {126, 126}).Left(kIconCentre, 4).Tinted(kGold);
  head.Picture("ui/circle", {114, 114}).Left(kIconCentre, 4).Tinted(kCream);
  panel.trsRedBag = head.Picture(icon, iconSize).Left(kIconCentre, 4);
  LeftLabel(head, std::move(title), kOnRed.Sized(32), {200, 46}, kTextLeft, 42);

  // The amount and the level tag live in this group, so they can be shown or hidden without the
  // title and the video button.
  const Box balance = head.Group("balance").Stretched();
  panel.goBalanceRoot = balance;
  const Box video = head.VideoButton(videoName, std::move(videoCaption), {256, 104}).Right(152, 1);
  Breathe(video, 0.03f);
  panel.adBtn = video;
  return LeftLabel(balance, "", {76, kGold, kDarkRed}, {460, 100}, kTextLeft, -20).Named("amount");
}

Node<Text> LevelTag(const WithdrawPanel& panel) {
  return Box(*panel.goBalanceRoot)
      .Picture("ui/tier_tag", {130, 42})
      .Left(390, 42)
      .Label("", {kSmallestText, kDarkRed}, {122, 42});
}

// Keeps the room of two lines of cards, so that nothing jumps when they arrive.
Box Cards(WithdrawPanel& panel, int columns = kColumns, Vec2 size = kTierCardSize) {
  const Box room = Box(panel.object()).Row(0);
  room.object().Need<LineLayout>().align = Align::kTop;
  // An empty spacer beside the grid sets the least height: 2 * 136 + 18 = 290. A single line of
  // cards stays at the top of it, and a third line makes the row taller.
  room.Group("room", {0, 2 * size.y + kTierCardSpacing.y});
  const Box grid = room.Grid(columns, size, kTierCardSpacing).Named("rows");
  grid.Add<ToggleGroup>();
  panel.goContent = grid;
  return grid;
}

// Turns a card into one choice of the panel's group. Cards must have run first, because the group
// is looked up on goContent. The toggle and the row component share the card's object, and the
// toggle reports to the panel.
template <class Row>
Row& MakeChoice(const TierCard& card, WithdrawPanel& panel) {
  auto& toggle = card.card.Add<Toggle>();
  toggle.checkMark = card.chosen;
  toggle.group = panel.goContent->Need<ToggleGroup>();
  toggle.onValueChanged.Bind(panel, &WithdrawPanel::OnRowChosen);
  auto& row = card.card.Add<Row>();
  row.txtValue = card.amount;
  row.txtLeftTip = card.tries;
  row.goRemainTimesRoot = card.tries.object().Parent();
  return row;
}

template <class Row>
Row& RowTemplate(WithdrawPanel& panel, std::string name) {
  // The template hangs from the panel, not from the grid, so it takes no place among the cards.
  const TierCard card = AddTierCard(panel.object(), std::move(name));
  panel.goItem = card.card.Hidden();
  return MakeChoice<Row>(card, panel);
}

Node<Button> WithdrawButton(const Box& parent, std::string name) {
  const auto button =
      parent.TextButton(std::move(name), "提现到微信", kGreenButton, kWithdrawButtonSize);
  button.Picture("ui/chat").Left(84, 6);
  button.Caption().object().anchoredPosition.x = 34;
  return button;
}

Node<Image> Strip(const Box& parent, std::string name) {
  return parent.Picture("ui/inset", {kInnerWidth, 76}).Named(std::move(name)).Hidden();
}

// At the right of a strip. Returns the fill and the words across it.
std::pair<Node<Image>, Node<Text>> Progress(const Box& strip) {
  constexpr Vec2 kSize{360, 46};
  // Half the width plus 24 puts the centre 204 from the right edge, which leaves a margin of 24.
  const Box place = strip.Group("progress", kSize).Right(24 + kSize.x / 2);
  const auto fill = place.Bar(kSize);
  return {fill, place.Label("", kOnWood.Sized(kSmallestText), kSize)};
}

// The value line and the three strips start hidden in a column, so that the panel can show those
// that apply. In the last strip goRuleTwo and goRuleThree begin at the same left margin, so one of
// them is to show at a time; both share the progress bar at its right.
void AddConditions(UIFWithdrawCashRoot& panel) {
  constexpr float kMargin = 32;
  constexpr Vec2 kWholeLine{kInnerWidth - 2 * kMargin, 56};
  const Box column = Box(panel.object()).Column(4);
  panel.txtWithdrawValue =
      column.Label("", kCaption, {kInnerWidth - 16, 48}).Aligned(Align::kLeft).Hidden();

  const Box special = Strip(column, "special");
  LeftLabel(special, "看完视频即可提现", kCaption, kWholeLine, kMargin);
  panel.goRuleSpecial = special;

  const Box balance = Strip(column, "needBalance");
  panel.txtWithdrawTip = LeftLabel(balance, "", kCaption, kWholeLine, kMargin);
  panel.goRuleOne = balance;

  const Box more = Strip(column, "needMore");
  panel.goRuleRoot = more;
  const auto days = more.Row(14).Left(kMargin);
  days.object().pivot.x = 0;
  days.Label("累计登录天数", kCaption);
  panel.txtLoginDays = days.Label("", kMoney.Sized(36));
  panel.txtRBNums = days.Label("", kCaption);
  panel.goRuleTwo = days;
  panel.txtLv = LeftLabel(more, "", kCaption, {480, 56}, kMargin);
  panel.goRuleThree = panel.txtLv->object();
  std::tie(panel.imgPg, panel.txtWithdrawPg) = Progress(more);
}

// Returns the label for the amount.
Handle<Text> AddRateStep(UIWithdrawCashRoot& panel, int step) {
  const TierCard card = AddTierCard(*panel.goContent, UIWithdrawCashRoot::StepName(step));
  // A step outside kRateSteps makes at() throw, so the table must cover steps 0 to 3.
  const auto [level, rate] = withdraw::kRateSteps.at(static_cast<size_t>(step));
  // Step 0 has fixed words; for the others, a level of 10 with a rate of 50 would read "10级 提50%".
  card.tries->text = step == 0 ? "立即提现" : fmt::format("{}级 提{}%", level, rate);
  MakeChoice<UIWithdrawCashItem>(card, panel).toggle().SetOnQuietly(step == 0);
  return card.amount;
}

}  // namespace

UIWithdrawCashRootOld& TierPanel(const Box& parent) {
  const Box sheet = Sheet(parent, "UIWithdrawCashRootOld");
  auto& panel = sheet.Add<UIWithdrawCashRootOld>();
  const auto amount = Balance(panel, "现金余额", "ui/cash", {105, 90}, "adBtn", "领现金");
  panel.rnBalanceMoney = Rolling(amount, "{{0}}<size=40>元</size>", kTwoDecimals);

  const Box caption = sheet.Group("caption", {kInnerWidth, 40});
  LeftLabel(caption, "选择提现金额", kCaption, {400, 48}, 8);
  // Here rnBalanceCoin shows an amount in yuan with two decimals, whereas LevelRatePanel uses it
  // for a whole number. The colour in the markup is kRed written out, so the two must be changed
  // together.
  panel.rnBalanceCoin =
      Rolling(caption.Label("", kNote, {480, 48}).Right(248).Aligned(Align::kRight),
              "可提现 <color=#E8382F>{{0}}</color> 元", kTwoDecimals);

  Cards(panel);
  RowTemplate<UIWithdrawCashItem>(panel, "tier");
  panel.TxBtn = WithdrawButton(sheet, "TxBtn");
  return panel;
}

UIWithdrawCashRoot& LevelRatePanel(const Box& parent) {
  const Box sheet = Sheet(parent, "UIWithdrawCashRoot");
  auto& panel = sheet.Add<UIWithdrawCashRoot>();
  const auto amount = Balance(panel, "提现券", "ui/cash", {105, 90}, "btnAd", "领现金");
  panel.rnBalanceCoin = Rolling(amount, "{{0}}", kWholeNumber);
  panel.txtRoleLv = LevelTag(panel);

  const Box caption = sheet.Group("caption", {kInnerWidth, 72});
  panel.txtTip = LeftLabel(caption, "", kCaption, {800, 48}, 8);
  caption.IconButton("btnWithdrawRule", "icon/help", "", Vec2(kSmallestTarget)).Right(50);

  // Two wider cards fill the same width, (928 - 20) / 2 = 454 each, and the four steps fill both
  // lines.
  Cards(panel, 2, {(kInnerWidth - kTierCardSpacing.x) / 2, kTierCardSize.y});
  // The cards join the grid in the order of these calls, and each field keeps the amount of its
  // own step.
  panel.txtMoney = AddRateStep(panel, 0);
  panel.txtMoney1 = AddRateStep(panel, 1);
  panel.txtMoney2 = AddRateStep(panel, 2);
  panel.txtMoney3 = AddRateStep(panel, 3);

  const Box goal = Strip(sheet, "goal");
  panel.goExtraWithdrawItemRoot = goal;
  const Box words = goal.Row(8).Left(32);
  words.object().pivot.x = 0;
  words.Label("达到", kCaption);
  panel.txtRoleLvLimit = words.Label("", kMoney.Sized(36));
  words.Label("级可提现", kCaption);
  panel.txtRate = words.Label("", kMoney.Sized(36));
  std::tie(panel.imgBar, panel.txtRatePg) = Progress(goal);

  WithdrawButton(sheet, "btnWithdrawCash");
  return panel;
}

UIFWithdrawCashRoot& FalsePanel(const Box& parent) {
  const Box sheet = Sheet(parent, "UIFWithdrawCashRoot");
  auto& panel = sheet.Add<UIFWithdrawCashRoot>();
  const auto amount = Balance(panel, "红包余额", "icon/red_bag", {100, 100}, "adBtn", "领红包");
  panel.rnBalanceMoney = Rolling(amount, "{{0}}<size=40>元</size>", kTwoDecimals);
  panel.txtRoleLv = LevelTag(panel);

  Cards(panel);
  auto& row = RowTemplate<UIFRBWithdrawCashItem>(panel, "item");
  // This handler belongs to this type of row, so it is bound here and not in the shared
  // MakeChoice.
  row.toggle().onValueChanged.Bind(row, &UIFRBWithdrawCashItem::OnToggleClick);
  AddConditions(panel);

  const Box buttons = sheet.Row(24);
  buttons.TextButton("btnExtraWithdrawNext", "继续赚钱", kBlueButton, {320, kWithdrawButtonSize.y});
  WithdrawButton(buttons, "btnWithdrawCash");
  return panel;
}

}  // namespace theme
