/*
 * Builds the withdraw page as two full-screen views under one switch, with the tiers shown first
 * and the records hidden. The builders create the widgets, store handles to them in the window's
 * fields and bind the buttons to the window's methods; labels made empty here are left for it to
 * fill. The tiers view stacks its sections in one scrolling column, in the order in which they are
 * added. The pop animation is attached last, because it needs the finished switch as its content.
 */
#include "scenes/withdraw/withdraw_page.h"

#include "cash/page/page_rules.h"
#include "cash/page/ui_tx_page.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"
#include "scenes/theme/rolling.h"
#include "scenes/withdraw/withdraw_parts.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

// Three cards and the two gaps between them: 3 * 296 + 2 * 20 = 928.
constexpr float kInnerWidth = 928;
// kTierRows counts cards, not lines: the six cards fill two lines of three.
constexpr int kTierColumns = 3, kTierRows = 6;
constexpr const char* kPacketChoices[] = {"100元", "200元", "300元"};

// A label whose left edge is `left` from its parent's.
Node<Text> LeftLabel(const Box& parent, std::string text, TextStyle style, Vec2 size, float left,
                     float down) {
  // TopLeft places the centre, so half the width is added: a label 420 wide with its left edge at
  // 280 is centred at 490.
  return parent.Label(std::move(text), style, size)
      .TopLeft(left + size.x / 2, down)
      .Aligned(Align::kLeft);
}

// The room between the header and the banner.
Box Body(const Box& view) {
  return view.Group("body").Stretched({0, kPageHeaderHeight, 0, kBannerHeight});
}

void AddBalance(UITXPage& window, const Box& column) {
  const Box card = column.Picture("ui/panel_red", {kSheetWidth, 290}).Named("balance");
  Rays(card, 250).Tinted(kGold).Left(160, 4);
  card.Picture("ui/cash", {182, 156}).Left(160, 4);
  LeftLabel(card, "现金余额", kOnRed.Sized(34), {420, 50}, 280, 66);
  window.cashBigRoll = Rolling(LeftLabel(card, "", {88, kGold, kDarkRed}, {420, 116}, 280, 138),
                               "{{0}}元", kTwoDecimals)
                           .Named("cashBigRoll");
  window.cashRoll = Rolling(LeftLabel(card, "", kOnRed.Sized(32), {420, 48}, 280, 216),
                            "提现券 {{0}}", kWholeNumber)
                        .Named("cashRoll");
  card.TextButton("ClickAllTx", "全部提现", kGoldButton, {270, 112})
      .Right(190, 14)
      .Calls(window, &UITXPage::ClickAllTx);
  card.Label("10000券 = 1元", kOnRed.Sized(kSmallestText)).TopRight(190, 216);
}

void AddTiers(UITXPage& window, const Box& column) {
  const Box sheet = Sheet(column, "tiers");
  sheet.Label("选择提现金额", kHeading.Sized(40), {kInnerWidth, 58}).Aligned(Align::kLeft);

  const auto grid = sheet.Grid(kTierColumns, kTierCardSize, kTierCardSpacing).Named("cashItemGrid");
  window.cashItemGrid = grid;
  // The card's number goes to ClickCashItem and its mark is stored at the same index, so both must
  // keep the same order. The cards start hidden.
  for (int i = 0; i < kTierRows; ++i) {
    const TierCard tier = AddTierCard(grid, "tier" + std::to_string(i));
    As<Button>(tier.card).Calls(window, &UITXPage::ClickCashItem, i).Hidden();
    window.cashItemMarks.emplace_back(tier.chosen.object());
  }

  // Two buttons and the gap of 24 make up the inner width: 2 * 452 + 24 = 928.
  constexpr Vec2 kButtonSize{452, 130};
  const Box buttons = sheet.Row(24);
  const auto video = buttons.VideoButton("ClickAdsBtn", "赚提现券", kButtonSize)
                         .Calls(window, &UITXPage::ClickAdsBtn);
  window.fakeRPAdsBtn = video.object();
  buttons.TextButton("ClickTxBtn", "立即提现", kGreenButton, kButtonSize)
      .Calls(window, &UITXPage::ClickTxBtn);
}

void AddPacketChoice(UITXPage& window, const Box& row, int index) {
  const auto item = row.BlankButton(std::to_string(index), {210, 96})
                        .Calls(window, &UITXPage::ClickRpItem, index);
  // The first choice starts with the selected frame, the others with the plain one.
  AddFrames(item.Picture("ui/card").Stretched(), "ui/card", "ui/card_selected")
      .set_index(index == 0 ? 1 : 0);
  item.Label(kPacketChoices[index], kBody).At(0, 3);
}

void AddPackets(UITXPage& window, const Box& column) {
  const Box sheet = Sheet(column, "fakeItem", 10);
  window.fakeItem = sheet;

  const Box balance = sheet.Group("packets", {kInnerWidth, 96});
  balance.Picture("ui/red_packet", {70, 88}).Left(40);
  LeftLabel(balance, "红包余额", kHeading.Sized(38), {400, 54}, 96, 28);
  window.rpRoll =
      Rolling(LeftLabel(balance, "", kNote, {400, 44}, 96, 72), "红包券 {{0}}", kWholeNumber)
          .Named("rpRoll");
  window.rpBigRoll =
      Rolling(balance.Label("", kMoney.Sized(64), {420, 92}).Right(210).Aligned(Align::kRight),
              "{{0}}元", kTwoDecimals)
          .Named("rpBigRoll");

  const Box line = sheet.Row(20);
  const auto choices = line.Row(14).Named("rpItemGrid");
  window.rpItemGrid = choices;
  // Three choices of 210 with gaps of 14 take 658; with the gap of 20 and the button of 250 the
  // line is exactly 928, so another choice needs narrower items.
  for (int i = 0; i < std::ssize(kPacketChoices); ++i) AddPacketChoice(window, choices, i);
  line.TextButton("ClickFakeRpTx", "暂未开放", kGreyButton, {250, 100})
      .Calls(window, &UITXPage::ClickFakeRpTx);
}

void AddRealCash(UITXPage& window, const Box& column) {
  const auto card = column.Picture("ui/panel", {kSheetWidth, 296}).Named("realRPObj").Hidden();
  window.realRPObj = card.object();
  card.Picture("ui/cash_pile", {294, 210}).Left(210, 6);
  LeftLabel(card, "现金红包 提现到微信", kHeading, {600, 66}, 390, 110);
  const Box line = card.Row(14).TopLeft(390, 184);
  // With the pivot at the left edge the row starts at 390 however wide its content is; a centred
  // pivot would put its middle there.
  line.object().pivot.x = 0;
  line.Picture("ui/chat", {60, 60});
  line.Label("直接存入微信零钱", kNote.Sized(36));
}

void AddRules(UITXPage& window, const Box& column) {
  const auto plate = column.Picture("ui/toast", {kSheetWidth - 16, 0}).Named("rules");
  plate.Add<LineLayout>().padding = {40, 22, 40, 26};
  plate.Add<SizeFitter>().fitsHeight = true;
  window.ruleTxt = plate.Paragraph("", kInnerWidth, {kSmallestText, kCream}).Aligned(Align::kLeft);
  window.ruleTxt->lineSpacing = 1;
}

void AddTiersView(UITXPage& window, const Box& view) {
  PageHeader(view, "提现中心", "Close").Calls(window, &UITXPage::Close);
  RecordsButton(view, "ClickTxRecordBtn").Calls(window, &UITXPage::ClickTxRecordBtn);

  // It scrolls only if the rules are longer than the screen has room for.
  const Box column = *Body(view).List({kSheetWidth, 0}, 8).Stretched()->content;
  AddBalance(window, column);
  AddTiers(window, column);
  AddPackets(window, column);
  AddRealCash(window, column);
  AddRules(window, column);
}

void AddRecordsView(UITXPage& window, const Box& view) {
  constexpr Vec2 kRowSize{1000, 180};
  PageHeader(view, "提现记录", "ClickBackBtn").Calls(window, &UITXPage::ClickBackBtn);
  const Box body = Body(view);
  // The hidden sample row is kept in the body, outside the list, so it takes no room among the
  // records.
  window.TXRecordItem = AddRecordRow(body, "record", kRowSize).row.Hidden().object();

  const auto list = body.Scroller({kRowSize.x, page::kRecordTrackHeight}).Stretched();
  const auto grid = Box(*list->content).Group("txRecordItemGrid").Stretched();
  // The pivot keeps the top edge in place while the list grows downwards.
  grid->pivot.y = 1;
  auto& column = grid.Add<LineLayout>();
  column.align = Align::kTop;
  // The spacing is what the pitch leaves beyond the row, so rows start kRecordPitch apart; were
  // the pitch 200, the gap would be 20.
  column.spacing = page::kRecordPitch - kRowSize.y;
  // The scroll view now moves the grid instead of the content it came with.
  list->content = window.txRecordItemGrid = grid;

  const auto note = body.Picture("ui/panel", {640, 500}).At(0, 160);
  NoRecords(note);
  window.noRecords = note.object();
}

void BuildPage(UITXPage& window, Box screen) {
  PageBackdrop(screen);
  const auto views = As<UISwitchChild>(screen.Group("contentGrid").Stretched());
  window.contentGrid = views;
  AddTiersView(window, views.Group("tiersView").Stretched());
  AddRecordsView(window, views.Group("recordsView").Stretched().Hidden());

  // Screen does not fill in the pop field as Popup does, so it is set here. The animation works on
  // the views and leaves the backdrop out.
  window.pop = AddPop(screen, views);
  window.pop->easeValuePopIn = window.pop->easeValuePopOut = 0.06f;
}

}  // namespace

WindowTemplate WithdrawPage() { return Screen(BuildPage); }
